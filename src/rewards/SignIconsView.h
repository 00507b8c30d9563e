#pragma once
#include "ui/LTBaseView.h"

#include <QList>

#include <memory>

class CheckInListMO;
class CheckInMO;
class LTBaseIV;
class LTPushButton;
class LTSubBase;
class WQLabel;

// The day icons of the older sign-in panel: one 30-point icon per day with short connectors, a mark
// on the last day that can be made up, and a tag above the second icon when the cycle has eight days.
class SignIconsView final : public LTBaseView {
    Q_OBJECT
public:
    explicit SignIconsView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kIconY = 15, kIconWH = 30, kIconMid = 12;
    static constexpr long long kTagBase = 1068;

    void setListMO(const std::shared_ptr<CheckInListMO>& listMO);
    void configList(const QList<std::shared_ptr<CheckInMO>>& list);
    static QString iconName(const CheckInMO& record);
    static QColor lineColor_short();
    void setShow8Icon(bool show);
    bool show8Icon() const { return m_show8Icon; }

    LTSubBase* normalView() const { return m_normalView; }
    double normalViewW() const { return m_normalViewW; }
    LTBaseIV* bqIconIfMade() const { return m_bqIcon; }
    WQLabel* item1TipLab() const { return m_item1TipLab; }

    void changeThemeColor() override;

private:
    LTBaseIV* bqIcon();
    void addHline(QWidget* button);
    void configShow8Icon();

    std::shared_ptr<CheckInListMO> m_listMO;
    QList<std::shared_ptr<CheckInMO>> m_list;
    double m_vw = 0, m_normalViewW = 0, m_normalViewX = 0;
    bool m_show8Icon = false;
    LTSubBase* m_normalView = nullptr;
    LTBaseIV* m_bqIcon = nullptr;
    WQLabel* m_item1TipLab = nullptr;
    LTSubBase* m_tipBG = nullptr;
};
