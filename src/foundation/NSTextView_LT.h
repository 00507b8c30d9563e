#pragma once
#include "foundation/LTAttributedString.h"

#include <QColor>

class QTextEdit;

// Styled text in a text view.
namespace NSTextView_LT {

// Shows the text in place of the view's content. A valid link colour becomes the view's link look
// (links in that colour, without underline) and stays for later texts; an invalid one keeps the look.
void lt_showABStr(QTextEdit* view, const LTAttributedString& text, const QColor& linkColor);

} // namespace NSTextView_LT
