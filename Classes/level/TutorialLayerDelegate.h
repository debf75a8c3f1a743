#pragma once

class TutorialLayer;

// Told when the how-to-play sequence is done (finished or skipped); the
// delegate removes the layer. Implemented by the level scene; never retained.
class TutorialLayerDelegate {
public:
    virtual ~TutorialLayerDelegate() = default;

    virtual void tutorialLayerDidFinish(TutorialLayer* tutorial) = 0;
};
