#pragma once

class AchievementsLayer;

// Told when the achievements page's done button is tapped; the delegate
// takes the page away.
class AchievementsLayerDelegate {
public:
    virtual void achievementsLayerDidFinish(AchievementsLayer* layer) = 0;

protected:
    ~AchievementsLayerDelegate() = default;
};
