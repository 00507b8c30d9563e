/*
 * Shows one clickable row of up to three texts and reports a click together with the row's number.
 * bindData or setLeftStr copies the texts into members and the setters store flags, each asking
 * for a repaint, so drawRect paints from those members without going back to the product.
 */
#include "products/CodeViewCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

void drawLine(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color, int align)
{
    p.setFont(font);
    p.setPen(color);
    // fontMetrics() measures with the painter's current font, so setFont has to run first or the
    // text would be cut for another font's widths.
    p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, p.fontMetrics().elidedText(text, Qt::ElideRight, int(r.width())));
}
} // namespace

CodeViewCell::CodeViewCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("CodeViewCell");
    setGeometry(frame.toRect());
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void CodeViewCell::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for another payload type, which leaves the row as it
    // was instead of throwing.
    if (const auto* product = std::any_cast<std::shared_ptr<ProductCodeMO>>(&data)) bindData(*product);
}

void CodeViewCell::bindData(const std::shared_ptr<ProductCodeMO>& product)
{
    if (!product) return;
    mo = product;
    // Undoes cowUserConfig on a reused row. setLeftStr does not touch this offset, so a row that
    // last showed a product stays at 15 until cowUserConfig is called.
    m_codeY = 15;
    m_code = product->name;
    m_des = product->webName;
    // The all-products list keys the exchange names by product code; the name is the fallback.
    const auto& names = LTPublicData::sharedData().typeNameCache;
    // With neither key in the cache the text is empty, and kindShown() then keeps the right column
    // undrawn even when m_showRight is set.
    m_kind = names.value(product->code, names.value(product->name));
    update();
}

void CodeViewCell::setLeftStr(const QString& text)
{
    // A reused row must drop the earlier product and its two other texts, or they would stay
    // beside the new name.
    mo = nullptr;
    m_code = text;
    m_des.clear();
    m_kind.clear();
    update();
}

void CodeViewCell::cowUserConfig()
{
    m_codeY = 11;
    update();
}

void CodeViewCell::setShowRight(bool show)
{
    m_showRight = show;
    update();
}

void CodeViewCell::setIsSelect(bool select)
{
    m_isSelect = select;
    update();
}

void CodeViewCell::tapCell()
{
    // A copy: the list binds this row again while it takes the choice, replacing the action.
    if (const auto action = tapCellAction) action(row());
}

void CodeViewCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) tapCell();
}

void CodeViewCell::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void CodeViewCell::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}

void CodeViewCell::drawRect(QPainter& p, const QRectF&)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().Line_BG());
    // The box starts 6 below the row's top and reaches its bottom, so stacked rows show a gap of 6
    // between boxes.
    const QRectF box(6, 6, width() - 12, height() - 6);
    p.setPen(Qt::NoPen);
    p.setBrush(m_isSelect || m_hover ? theme().Lighter_BG() : theme().Line_BG());
    p.drawRoundedRect(box, 2, 2);
    const QFont font = NSFont_LT::lt_autoFont(16);
    drawLine(p, {12, m_codeY, 180, 15}, m_code, font, theme().Dark_Title(), Qt::AlignLeft);
    // The column is anchored to the right edge: in a row 400 wide it spans x 268 to 388.
    if (kindShown()) drawLine(p, {width() - 12.0 - 120, m_codeY, 120, 15}, m_kind, font, theme().Dark_Title(), Qt::AlignRight);
    if (!m_des.isEmpty()) drawLine(p, {12, 33, width() - 24.0, 15}, m_des, font, theme().Medium_Title(), Qt::AlignLeft);
}
