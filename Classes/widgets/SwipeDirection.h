#pragma once

// Direction of a swipe, in screen terms (the view's y grows downwards).
enum SwipeDirection : int {
    SwipeDirectionDown = 0,  // view y by +100 points or more
    SwipeDirectionUp = 1,    // view y by −100 points or more
    SwipeDirectionLeft = 2,  // x by −100 points or more
    SwipeDirectionRight = 3, // x by +100 points or more
};
