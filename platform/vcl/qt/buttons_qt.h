// The native widget of push buttons, for platform/ code only.
#pragma once

class QPushButton;
class TButton;

namespace kv::detail {

// A push button widget that lets the program paint the button where TButton::PaintsItself.
QPushButton* NewButtonWidget(TButton* b);

}  // namespace kv::detail
