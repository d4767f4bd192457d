#pragma once

namespace tilltime {

class Object;
class SettingsMenu;

namespace ui {

// The settings as a pop-in panel named "SettingsPanel" (inactive) on `canvas`: pill switches
// for the sound, the music and fullscreen, the privacy question, a red "Reset progress" that
// asks first (the panel "ResetPanel" on top of it), a close button (Escape) and "Done"
// (Space or Return), all wired to `menu`, which gets its panels and switches. The consent
// panel the privacy button opens is the scene's (menu.PrivacyPanel), built after this one.
Object& settingsPanel(Object& canvas, SettingsMenu& menu);

}  // namespace ui
}  // namespace tilltime
