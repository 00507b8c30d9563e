/*
 * Rebuilds the whole grid of day icons from the calendar whenever the calendar or the theme
 * changes. Both setListMO and changeThemeColor end in configList, which deletes the old child
 * widgets, lays out new ones and fits the view's height to them. A day's icon starts with a
 * picture made locally, and the loaded image replaces it when it arrives.
 */
#include "rewards/SignIconsNewView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "platform/Resources.h"
#include "rewards/CheckInListNewMO.h"
#include "ui/LTImageCache.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QPainter>
#include <QPointer>

using namespace NSView_SaveImg;

SignIconsNewView::SignIconsNewView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    vw = frame.width();
    normalView = new LTSubBase(this);
    const double w = (iconWH + iconMid) * 7 + iconMid;
    // Before any calendar is set, the strip has room for seven days: (30 + 12) * 7 + 12 = 306
    // points, centred in the view.
    setFrame(normalView, QRectF((vw - w) / 2, 0, w, 30));
    changeThemeColor();
}

void SignIconsNewView::setListMO(const std::shared_ptr<CheckInListNewMO>& calendar)
{
    listMO = calendar;
    configList();
}

void SignIconsNewView::changeThemeColor()
{
    setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG3());
    configList();
}

// The day number is part of the name for states 2 and 0, while state 1 has one picture for all
// days. Day 3 at night gives "b_signD_3" for state 2 and "b_signH_1" for state 1; another state
// gives plain "3" in both themes.
QString SignIconsNewView::placeholderName(const CheckInListItemMO& day, bool isDay)
{
    const QString n = QString::number(day.day);
    const QString night = isDay ? QString() : QStringLiteral("b_");
    switch (day.signStatus) {
    case 2: return night + QStringLiteral("signD_") + n;
    case 1: return night + QStringLiteral("signH_1");
    case 0: return night + QStringLiteral("signN_") + n;
    default: return n;
    }
}

QImage SignIconsNewView::placeholderImage(const CheckInListItemMO& day, bool isDay)
{
    const QString name = placeholderName(day, isDay);
    if (Resources::hasImage(name)) return Resources::image(name, 2);
    // A state without artwork of its own shows its day number in the label's colour.
    QImage image(QSize(60, 60), QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the 60 pixels count as 30 points, so the text rectangle below is 30 by 30. The
    // ratio has to be set before the painter opens on the image.
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(NSFont_LT::lt_autoBoldFontSize(16));
    painter.setPen(DayNightThemeManager::sharedData().Medium1_Title());
    painter.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, name);
    return image;
}

void SignIconsNewView::configList()
{
    const auto& t = DayNightThemeManager::sharedData();
    list = listMO ? listMO->signRecordList : QList<std::shared_ptr<CheckInListItemMO>>();
    // Only direct children are listed, because deleting one also deletes what is nested in it; a
    // recursive list would hold pointers already freed.
    for (QWidget* child : normalView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    const double W = iconWH, M = iconMid;
    const int n = int(std::min<qsizetype>(list.size(), 8));
    normalViewW = (W + M) * n + M;
    normalViewX = (vw - normalViewW) / 2;
    double rowY = iconY;
    double lastBottom = 30;
    for (int i = 0; i < list.size(); ++i) {
        const auto& day = list.at(i);
        if (!day) continue;
        const int c = i % n;
        const double x = (W + M) * c + M / 2;
        WQLabel* lab = wq_labF(QRectF(x, rowY, W + M, 12), NSFont_LT::lt_autoFont(14),
                               day->showSignGray() ? t.Medium1_Title() : (t.isDay() ? QColor(0xD3, 0xD9, 0xE4) : QColor(0x60, 0x68, 0x74)),
                               kTextAlignCenter);
        lab->minH = 12;
        lab->setParent(normalView);
        lab->setText(day->monDay());
        setFrame(lab, QRectF(x, rowY, W + M, 12));
        auto* icon = new WQImageView(normalView);
        setFrame(icon, QRectF(x + M / 2, lt_yh(lab) + 3, W, W));
        setTag(icon, 1068 + i);
        icon->setAction([](QWidget*) {});
        if (!day->icon.isEmpty()) {
            icon->setImage(placeholderImage(*day, t.isDay()));
            // A rebuild can delete this icon while its image is still loading, and the weak
            // pointer then turns null and the late result is dropped.
            QPointer<WQImageView> weak(icon);
            LTImageCache::shared().load(day->icon, icon, [weak](const QImage& image) {
                if (weak && !image.isNull()) weak->setImage(image);
            });
        }
        if (c != n - 1) {
            QColor faded = t.Medium1_Title();
            faded.setAlphaF(0.3);  // the connector is drawn at 30 % of the title colour
            QWidget* line = lineF(QRectF(lt_right(icon) + 3, lt_y(icon) + W / 2 - 1, M - 5, 2), faded);
            line->setParent(normalView);
        }
        lastBottom = lt_yh(icon);
        // Each full row moves the next one down, so a long cycle goes on in rows below.
        if (c == n - 1) rowY = lastBottom + 12;
    }
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    for (QWidget* child : normalView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->show();
    // With nine days the first icons end at 12 + 3 + 30 = 45, the second row starts at 57 and its
    // icon ends at 102, so the view becomes 132 high.
    setFrame(normalView, QRectF(normalViewX, 0, n > 0 ? normalViewW : lt_w(normalView), lastBottom));
    setLt_h(this, lt_yh(normalView) + 30);
}
