#pragma once

// The one-time prompt asking the player to rate the app. A game that earns a
// score achievement requests it; the town menu shows it on the way back.
class AppRating {
public:
    static AppRating* getInstance();

    // Set by a game worth rating, cleared by the town menu once it asked.
    bool isRatingRequested() const { return ratingRequested_; }
    void setRatingRequested(bool requested) { ratingRequested_ = requested; }

    // True once the prompt has been shown on this installation.
    bool hasRatingBeenAskedFor() const;
    // Marks the prompt as shown before asking the host, so that a host
    // without the dialog is not asked again.
    void askForRating();

private:
    AppRating() = default;

    bool ratingRequested_ = false; // never stored
};
