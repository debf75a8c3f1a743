#pragma once

// What a segment of the wheel asks of the player, and the kind of a death.
enum SymbolType : int {
    // A shot in the left region.
    SymbolTypeLeft = 0,
    // A shot in the lower region, between the cowboy's legs.
    SymbolTypeMiddle = 1,
    // A shot in the right region.
    SymbolTypeRight = 2,
    // A shot in the upper region, at the hat.
    SymbolTypeHat = 3,
    // A reload of the gun.
    SymbolTypeReload = 4,
    // Nothing: an empty segment.
    SymbolTypeClear = 5,
    // Only a kind of death: a symbol passed the crosshair unanswered.
    SymbolTypeMissed = 6,
};

// The judgement of an answer to the symbol at the crosshair.
enum SymbolHitType : int {
    SymbolHitPerfect = 0,
    SymbolHitGood = 1,
    // The action did not match the symbol.
    SymbolHitWrong = 2,
    // Too far from the crosshair, or the symbol passed unanswered.
    SymbolHitMiss = 3,
};
