#pragma once
// The style every window draws with: the toolkit's Fusion style, except that
// push buttons (toggle-look check boxes and options included) have flat faces
// in their own button colour, and that the focus is always marked.

namespace apariencia {

// Makes the windows' style the application's style, once; every window calls
// it before building its controls.
void usarestilo();

}  // namespace apariencia
