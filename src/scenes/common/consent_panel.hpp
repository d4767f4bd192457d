#pragma once

namespace tilltime {

class Component;
class Object;

namespace ui {

// The splash's warm backdrop over the whole view, named "Background".
Object& splashBackground(Object& canvas);

// The consent question as a pop-in panel named "TermsPanel" (inactive) on `canvas`: what the
// answer changes, the privacy policy and terms links, and yes and no buttons that call
// OnClickYes and OnClickNo of `answers`. The splash and the main menu share it.
Object& consentPanel(Object& canvas, Component& answers);

}  // namespace ui
}  // namespace tilltime
