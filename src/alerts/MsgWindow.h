#pragma once
#include "ui/BaseWindow.h"

#include <array>

class MsgListView;
class MsgTabBtn;
class MsgUnReadMO;

// The message centre: five tabs (market, trade, notices, mail, system) with unread badges from the
// hub's held counts, and the selected tab's list. It opens on the first tab with unread messages in
// the order trade, notices, mail, system, market; viewing a tab clears its count on the client.
// Released when hidden, so a closed centre loads nothing on later polls.
class MsgWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit MsgWindow(const QRectF& frame);
    ~MsgWindow() override;

    static constexpr double kBtnH = 63, kLeftW = 102;

    static MsgWindow* showWindow();
    static void shutWindow();
    static MsgWindow* shown();
    // "99+" above 99, else the text.
    static QString str_fmt(const QString& count);

    void setCurIdx(qint64 idx);
    qint64 curIdx() const { return m_curIdx; }
    void nfc_ReceivedUnreadMsg();
    MsgTabBtn* button(int idx) const { return m_btns.at(size_t(idx)); }
    MsgListView* tabView(int idx) const { return m_views.at(size_t(idx)); }

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void configText();
    void changeThemeColor() override;

private:
    void configLeftDatas();
    void config_CurIdxUnread0();
    static QString* countField(MsgUnReadMO& mo, qint64 idx);

    qint64 m_curIdx = 0;
    QWidget* m_leftView = nullptr;
    QWidget* m_rightView = nullptr;
    std::array<MsgTabBtn*, 5> m_btns{};
    std::array<MsgListView*, 5> m_views{};
};
