#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QVariantMap>

class LTPushButton;
class LTSubBase;
class WQLabel;
class WebWindow;

// What the sign-in panels share: a card over the main window's content with an info button for the
// rules page, two heading lines, a note and one button. A showing loads the user's sign-in state, and
// only the first state of a showing may sign in unasked; a web page that asked for the panel is told
// after each load.
class CheckInBaseView : public LTBaseView {
    Q_OBJECT
public:
    // The marker of a web page that asked for the panel: null until one asks, "" once posted.
    QString emit_Id;
    void setEmit_Id(const QString& marker) { emit_Id = marker.isNull() ? QStringLiteral("") : marker; }
    QPointer<WebWindow> tipWeb;

    // The card's right edge at x, its top at y + 12.
    void configViewPoint(const QPointF& point);
    void show();
    void hide();
    void reqSignSelect();
    // One sign-in at a time, whether asked by the button or by a showing.
    void reqSignInsert();
    virtual void checkAction() = 0;
    void showITip();

    LTSubBase* contentView() const { return m_contentView; }
    LTPushButton* iBtn() const { return m_iBtn; }
    WQLabel* titleLab() const { return m_titleLab; }
    WQLabel* subLab() const { return m_subLab; }
    WQLabel* descLab() const { return m_descLab; }
    LTPushButton* checkBtn() const { return m_checkBtn; }
    bool signing() const { return m_signGuard.busy(); }

protected:
    CheckInBaseView(const QRectF& frame, QWidget* parent);

    // A hidden panel as large as the content view (the main window's by default).
    template <class Panel> static Panel* createHidden(QWidget* content)
    {
        if (!content) content = mainContent();
        auto* view = new Panel(content ? QRectF(content->rect()) : QRectF(), content);
        view->QWidget::hide();
        return view;
    }
    static QWidget* mainContent();

    // The card, 348 wide, with its info button at the top right.
    void createCard(double h);
    // Puts the three labels into the card and adds the button below them, which runs checkAction.
    void adoptLabelsAndCreateCheckBtn();
    // The card's background, the labels' and the button title's colours and the info icon.
    void changeCardColor();
    QString rulesUrl() const;

    virtual bool hasList() const = 0;
    virtual QString signRuleProtocol() const = 0;
    virtual QString signReceiveType() const = 0;
    // Takes a loaded state; firstOfShowing is true for the first state of a showing still shown.
    virtual void applyList(const QVariantMap& dict, bool firstOfShowing) = 0;
    // Takes the answer of a sign-in that succeeded.
    virtual void signedIn(const QVariantMap& dict) = 0;
    // Called by a showing once the panel covers its content view again.
    virtual void didFitContent() {}
    // Posts the sign-in to the web page that asked for the panel, once.
    void tellAskingPage();

    LTSubBase* m_contentView = nullptr;
    LTPushButton* m_iBtn = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_subLab = nullptr;
    WQLabel* m_descLab = nullptr;
    LTPushButton* m_checkBtn = nullptr;
    BusyGuard m_signGuard;

private:
    void load(bool fromShow);

    ReplyGuard m_loadGuard;
    // Set by a showing, spent by the first state of that showing: only it may sign in unasked.
    bool m_autoSignArmed = false;
};
