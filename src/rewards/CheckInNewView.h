#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QPointer>

#include <memory>

class CheckInListNewMO;
class LTPushButton;
class LTSubBase;
class SignIconsNewView;
class WQLabel;
class WebWindow;

// The daily sign-in panel: a card over the main window's content that loads the user's calendar,
// shows its lines and day icons, signs in by itself when a showing finds sign-in open, then opens
// a result window and closes. The info button opens the rules page; in state 4 the bottom button
// opens the download page.
class CheckInNewView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CheckInNewView(const QRectF& frame, QWidget* parent = nullptr);

    // A hidden panel as large as the content view (the main window's by default); its card at (0, 0, 348, 249).
    static CheckInNewView* createView(QWidget* content = nullptr);

    // The marker of a web page that asked for the panel: null until one asks, "" once posted.
    QString emit_Id;
    void setEmit_Id(const QString& marker) { emit_Id = marker.isNull() ? QStringLiteral("") : marker; }
    std::shared_ptr<CheckInListNewMO> listMO;
    QPointer<WebWindow> tipWeb;

    // The card's right edge at x, its top at y + 12.
    void configViewPoint(const QPointF& point);
    void show();
    void hide();
    void reqSignSelect();
    void reqSignInsert();
    void checkAction();
    void goAppWeb();
    void showITip();
    void changeLanguage() override;
    void changeThemeColor() override;

    LTPushButton* bgBtn() const { return m_bgBtn; }
    LTSubBase* contentView() const { return m_contentView; }
    LTPushButton* iBtn() const { return m_iBtn; }
    WQLabel* titleLab() const { return m_titleLab; }
    WQLabel* subLab() const { return m_subLab; }
    SignIconsNewView* signIconsView() const { return m_signIconsView; }
    WQLabel* descLab() const { return m_descLab; }
    LTPushButton* checkBtn() const { return m_checkBtn; }
    bool signing() const { return m_signGuard.busy(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createSubViews();
    void load(bool fromShow);
    void configList();
    void configTitle();
    void configAllText();
    void configCheckBtnTitle(const QString& title);
    QString rulesUrl() const;

    LTPushButton* m_bgBtn = nullptr;
    LTSubBase* m_contentView = nullptr;
    LTPushButton* m_iBtn = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_subLab = nullptr;
    SignIconsNewView* m_signIconsView = nullptr;
    WQLabel* m_descLab = nullptr;
    LTPushButton* m_checkBtn = nullptr;
    ReplyGuard m_loadGuard;
    BusyGuard m_signGuard;
    // Set by a showing, spent by the first calendar of that showing: only it may sign in unasked.
    bool m_autoSignArmed = false;
};
