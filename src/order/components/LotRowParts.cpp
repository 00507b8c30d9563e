/*
 * Stateless helpers that place, paint and step the parts of a lot row, working on the widgets
 * passed in. The chooser they make reports back through two callbacks: a pick runs the caller's
 * function, and a dismissal goes to the row's hideChooseAction, so the row can update itself too.
 */
#include "order/components/LotRowParts.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotRowBase.h"
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace LotRow {

QString noteTip(const QString& tip)
{
    return tip.isEmpty() ? WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_148")) : tip;
}

void placeNote(TolTipButton* note, const WQLabel* leftLab, const QString& title, const QString& tip)
{
    const double tw = std::ceil(QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(title));
    note->move(int(leftLab->x() + tw + 3), 6);
    note->setTolTip(noteTip(tip));
}

void configArrow(LTPushButton* arrow, bool isOpen)
{
    QString name = isOpen ? QStringLiteral("RV_Add") : QStringLiteral("RV_Sub");
    // Outside the day theme the image name gets a prefix, so an open list uses B_RV_Add.
    if (!DayNightThemeManager::sharedData().isDay()) name.prepend(QStringLiteral("B_"));
    NSButton_LTInit::lt_setImageName(arrow, name);
}

void paintNote(TolTipButton* note, const QColor& color)
{
    const QImage image = NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("note")), color);
    note->img_tolNor = image;
    note->setImage(image);
}

qint64 steppedIdx(qint64 idx, qsizetype count, bool up)
{
    // With 3 entries, stepping up from 2 stays at 2. The inner max keeps an empty list at 0
    // instead of -1.
    return up ? std::min<qint64>(idx + 1, std::max<qint64>(0, count - 1)) : std::max<qint64>(idx - 1, 0);
}

void configStepper(UpDownView* updown, qint64 idx, qsizetype count)
{
    updown->setIsUpEnable(idx < count - 1);
    updown->setIsDownEnable(idx >= 1);
}

ChooseLotTypeView* makeChooser(LotRowBase* row, QWidget* box, double h, std::function<void()> chosen)
{
    QWidget* host = row->parentWidget() ? row->parentWidget() : row;
    // QRect's bottom is y + height - 1, so a row at y 100 that is 48 high puts the list at 151.
    // The position is taken once, here.
    auto* view = new ChooseLotTypeView(QRectF(row->x() + box->x(), row->geometry().bottom() + 4, box->width(), h), host);
    view->hide();
    view->chooseAction = std::move(chosen);
    // The list belongs to the host, not the row, and may outlive it; the guarded pointer turns
    // null then and the list just hides itself.
    view->dismissAction = [row = QPointer<LotRowBase>(row), view] {
        if (row) row->hideChooseAction();
        else view->hide();
    };
    return view;
}

void showCaptions(WQLabel* left, WQLabel* right, const QVariantList& list, qint64 idx, bool isNoDeal)
{
    if (idx < 0 || idx >= list.size()) return;
    const QVariantMap item = list.at(idx).toMap();
    left->setText(isNoDeal ? QString() : NSDictionary_SafeObject::stringFoKey(item, QStringLiteral("DKStr_Left")));
    right->setText(isNoDeal ? QString() : NSDictionary_SafeObject::stringFoKey(item, QStringLiteral("DKStr_Right")));
}

} // namespace LotRow
