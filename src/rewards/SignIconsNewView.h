#pragma once
#include "ui/LTBaseView.h"

#include <QImage>

#include <memory>

class CheckInListItemMO;
class CheckInListNewMO;
class LTSubBase;

// The row of day icons of the sign-in calendar: at most 8 columns, each day a label, an icon and a
// connector to the next; further days go on in rows below, 12 points under the previous icons.
class SignIconsNewView final : public LTBaseView {
    Q_OBJECT
public:
    explicit SignIconsNewView(const QRectF& frame, QWidget* parent = nullptr);

    double vw = 0, iconWH = 30, iconY = 0, iconMid = 12, normalViewW = 0, normalViewX = 0;
    std::shared_ptr<CheckInListNewMO> listMO;
    QList<std::shared_ptr<CheckInListItemMO>> list;
    LTSubBase* normalView = nullptr;

    void setListMO(const std::shared_ptr<CheckInListNewMO>& calendar);
    void changeThemeColor() override;
    // The placeholder image name of a day by its state and the theme.
    static QString placeholderName(const CheckInListItemMO& day, bool isDay);
    // The picture shown while a day's image loads: its placeholder artwork, or its day number for
    // a state that has none.
    static QImage placeholderImage(const CheckInListItemMO& day, bool isDay);

private:
    void configList();
};
