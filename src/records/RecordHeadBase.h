#pragma once
#include "ui/LTChartBaseView.h"

struct Notification;

// What the two records tab bars share: the selected tab, the counts of positions, pending orders and
// alerts, and the history tabs' red points, which follow the hub's flags (shown, and cleared by a look
// at the tab). Every move to the positions list selects the positions tab.
class RecordHeadBase : public LTChartBaseView {
    Q_OBJECT
public:
    virtual void configSelIdx(qint64 index) = 0;
    qint64 selIdx() const { return m_selIdx; }
    void changePositionNum(qint64 count);
    void changeOrderNum(qint64 count);
    void changeRemindNum(qint64 count);
    // An alert count (NFCK_ChangeNum_HQTX) from the alert tab within `host`, or one naming no tab: it
    // is this head's count; one from a tab elsewhere, which may list another product, is not.
    void changeRemindNumFrom(const Notification& n, const QWidget* host);
    bool redPointShown(int index) const { return index == 2 ? m_rpHold : index == 3 ? m_rpOrder : false; }

    void changeLanguage() override;

protected:
    explicit RecordHeadBase(QWidget* parent);
    // A count or the language changed the titles.
    virtual void titlesChanged() { update(); }

    // The tabs left to right: positions, pending orders, position history, pending-order history,
    // alerts; their names' keys and icons (a "0" after the icon name when not selected).
    static constexpr const char* kTabNames[5] = {"LSK_3_36", "LSK_3_61", "LSK_3_67", "LSK_3_108", "LSK_2_65"};
    static constexpr const char* kTabIcons[5] = {"OV_P", "OV_O", "OV_PH", "OV_OH", "OV_R"};
    static constexpr double kIconW = 14;

    qint64 m_selIdx = 0;
    qint64 m_positionNum = 0, m_orderNum = 0, m_remindNum = 0;
    bool m_rpHold = false, m_rpOrder = false;
};
