#pragma once
#include "rewards/CheckInBaseView.h"

#include <memory>

class CheckInListNewMO;
class SignIconsNewView;

// The daily sign-in panel: a card over the main window's content that loads the user's calendar,
// shows its lines and day icons, signs in by itself when a showing finds sign-in open, then opens
// a result window and closes. The info button opens the rules page; in state 4 the bottom button
// opens the download page.
class CheckInNewView final : public CheckInBaseView {
    Q_OBJECT
public:
    explicit CheckInNewView(const QRectF& frame, QWidget* parent = nullptr);

    // A hidden panel as large as the content view (the main window's by default); its card at (0, 0, 348, 249).
    static CheckInNewView* createView(QWidget* content = nullptr);

    std::shared_ptr<CheckInListNewMO> listMO;

    void checkAction() override;
    void goAppWeb();
    void changeLanguage() override;
    void changeThemeColor() override;

    LTPushButton* bgBtn() const { return m_bgBtn; }
    SignIconsNewView* signIconsView() const { return m_signIconsView; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool hasList() const override { return listMO != nullptr; }
    QString signRuleProtocol() const override;
    QString signReceiveType() const override;
    void applyList(const QVariantMap& dict, bool firstOfShowing) override;
    void signedIn(const QVariantMap& dict) override;
    void didFitContent() override;

private:
    void createSubViews();
    void configList();
    void configTitle();
    void configAllText();
    void configCheckBtnTitle(const QString& title);

    LTPushButton* m_bgBtn = nullptr;
    SignIconsNewView* m_signIconsView = nullptr;
};
