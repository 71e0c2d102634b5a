/*
 * Works out a picture button's frame for one paint. Losing the focus clears the press flags, and
 * disabling clears all of them. A held press shows before hover, which shows before the normal
 * frame.
 */
#include "PictureButtonState.h"

PictureFrame ChoosePictureFrame(PictureButtonState &state, bool hasFocus, bool enabled)
{
    if (!hasFocus) {
        state.active = false;
        state.down = false;
    }
    state.disabled = !enabled;
    if (state.disabled) {
        state.active = false;
        state.down = false;
        state.hover = false;
    }
    if (state.active && state.down)
        return FramePressed;
    if (state.hover)
        return FrameHover;
    if (state.disabled)
        return FrameDisabled;
    return FrameNormal;
}
