#pragma once

namespace engine {
class ActionInterval;
}

// Blinks a node `blinks` times over `seconds`: each blink hides it for the
// first half of its share and shows it for the second, so it ends shown.
engine::ActionInterval* createBlink(float seconds, unsigned blinks);
