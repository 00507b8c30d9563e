/*
 * Writes styled text into a text view's document, using the application's default font, the view's
 * own text colour and a link colour remembered as a property on the view.
 */
#include "foundation/NSTextView_LT.h"

#include <QTextEdit>

namespace {
const char* const kLinkColourProperty = "lt_linkColor";
}

namespace NSTextView_LT {

void lt_showABStr(QTextEdit* view, const LTAttributedString& text, const QColor& linkColor)
{
    if (!view) return;
    if (linkColor.isValid()) view->setProperty(kLinkColourProperty, linkColor);
    LTTextRenderOptions options;
    options.defaultFont = LTAttributedString::defaultFont();
    options.defaultColor = view->palette().color(QPalette::Text);
    // Read after the store above, so a colour passed in this call already applies.
    const QVariant stored = view->property(kLinkColourProperty);
    if (stored.isValid()) options.linkColor = stored.value<QColor>();
    text.writeTo(view->document(), options);
}

} // namespace NSTextView_LT
