#pragma once
#include "foundation/LTAttributedString.h"

#include <QColor>

class LTPushButton;
class OrderSuccessMO;
class QFont;
class QWidget;
class TreasureMO;

// What the windows after a placed order and after a copy share: their borderless text buttons, the
// voucher and credit titles in two sizes, the voucher button's colours and the reward link.
namespace OrderSuccessParts {

// The voucher block's text colour and the credit block's.
QColor voucherTint();
QColor creditTint();

// A borderless button that shows only its title, in `font`.
LTPushButton* textButton(QWidget* parent, const QFont& font);
// The head in its own font, the tail in a smaller one, centred, all in `color`.
LTAttributedString twoPart(const QString& head, const QFont& headFont, const QString& tail, const QFont& tailFont, const QColor& color);
// "n   vouchers" with the count large, or the limit notice when the voucher is limited.
LTAttributedString voucherTitle(const TreasureMO* treasure);
// "+$credit  credit" with the amount large.
LTAttributedString creditTitle(const QString& credit);
// The voucher button: white title on a red gradient, rounded.
void paintVoucherButton(LTPushButton* button);
// Follows the reward's in-app link when there is one; the link only opens what it names.
void followRewardLink(const OrderSuccessMO* mo);

} // namespace OrderSuccessParts
