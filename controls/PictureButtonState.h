#pragma once

// Frames of a picture button's strip, side by side from the left.
enum PictureFrame { FrameNormal = 0, FrameHover = 1, FramePressed = 2, FrameDisabled = 3 };

// What a picture button knows of the mouse and of itself between two paints.
struct PictureButtonState {
    bool hover = false;    // the mouse is over the button
    bool down = false;     // the left button went down on it and has not come up
    bool active = false;   // it was clicked and still has the focus
    bool disabled = false; // it was last drawn disabled
};

// Brings the state up to date for a paint (losing the focus ends a press,
// disabling ends everything) and returns the frame to show.
PictureFrame ChoosePictureFrame(PictureButtonState &state, bool hasFocus, bool enabled);
