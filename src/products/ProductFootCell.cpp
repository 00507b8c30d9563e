#include "products/ProductFootCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QPushButton>

ProductFootCell::ProductFootCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("ProductFootCell");
    setGeometry(frame.toRect());
    btn = new QPushButton(this);
    btn->setCursor(Qt::PointingHandCursor);
    btn->setFont(NSFont_LT::lt_fontSize(12));
    connect(btn, &QPushButton::clicked, this, [this] {
        if (selOtherBlock) selOtherBlock();
    });
    resizeEvent(nullptr);
}

void ProductFootCell::setText(const QString& title)
{
    text = title;
    btn->setText(title);
    const QString blue = DayNightThemeManager::sharedData().Blue_Title().name(QColor::HexArgb);
    btn->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:transparent;border:0.5px solid %1;border-radius:3px;}").arg(blue));
}

void ProductFootCell::resizeEvent(QResizeEvent*) { btn->setGeometry(45, 30, std::max(0, width() - 90), 30); }
