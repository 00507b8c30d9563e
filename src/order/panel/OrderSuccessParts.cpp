/*
 * Builds the styled titles and buttons of the order reward windows from the arguments alone,
 * keeping no state between calls. voucherTitle and creditTitle pick the words, fonts and tint and
 * leave the assembly to twoPart. voucherTitle and followRewardLink both accept a missing treasure.
 */
#include "order/panel/OrderSuccessParts.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "order/panel/OrderSuccessMO.h"
#include "shell/SchemeCenter.h"
#include "ui/LTPushButton.h"

#include <QLinearGradient>

namespace OrderSuccessParts {

QColor voucherTint() { return QColor(234, 89, 146); }
QColor creditTint() { return QColor(241, 129, 0); }

LTPushButton* textButton(QWidget* parent, const QFont& font)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(font);
    return b;
}

LTAttributedString twoPart(const QString& head, const QFont& headFont, const QString& tail, const QFont& tailFont, const QColor& color)
{
    LTTextAttributes a;
    a.font = headFont;
    a.foregroundColor = color;
    LTParagraphStyle centred;
    centred.alignment = kTextAlignCenter;
    a.paragraphStyle = centred;
    // The first attributes cover the whole string, so the tail takes its colour and centring from
    // them, and small names only a font. With a head of 4 characters and a tail of 8 the range is
    // {4, 8}.
    LTAttributedString s(head + tail, a);
    LTTextAttributes small;
    small.font = tailFont;
    if (!tail.isEmpty()) s.addAttributes({head.size(), tail.size()}, small);
    return s;
}

LTAttributedString voucherTitle(const TreasureMO* treasure)
{
    // With no head the notice is the tail, so its range starts at 0 and covers the whole title.
    if (treasure && treasure->isLimit)
        return twoPart(QString(), NSFont_LT::lt_autoFont(14), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_176")),
                       NSFont_LT::lt_autoFont(14), voucherTint());
    // Without a treasure the count is empty and the head is just the three spaces.
    const QString head = QStringLiteral("%1   ").arg(treasure ? treasure->voucherNum : QString());
    return twoPart(head, NSFont_LT::lt_autoBoldFontSize(20), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_173")),
                   NSFont_LT::lt_autoFont(14), voucherTint());
}

LTAttributedString creditTitle(const QString& credit)
{
    return twoPart(QStringLiteral("+$") + credit + QStringLiteral("  "), NSFont_LT::lt_autoBoldFontSize(24),
                   WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_25")), NSFont_LT::lt_autoFont(14), creditTint());
}

void paintVoucherButton(LTPushButton* button)
{
    button->setContentTintColor(Qt::white);
    // The gradient spans the width the button has now, so set the geometry before this call and
    // paint again after a resize.
    QLinearGradient g(0, 0, button->width(), 0);
    g.setColorAt(0, QColor(255, 150, 121));
    g.setColorAt(1, QColor(255, 61, 31));
    QPalette pal = button->palette();
    pal.setBrush(QPalette::Button, g);
    button->setPalette(pal);
    NSView_SaveImg::lt_layerRadius(button, 15, QColor(255, 106, 76));
}

void followRewardLink(const OrderSuccessMO* mo)
{
    const QString link = mo && mo->treasure ? mo->treasure->link : QString();
    if (NSString_LTABStr::lt_notemptyString(link)) SchemeCenter::schemeWithStr(link);
}

} // namespace OrderSuccessParts
