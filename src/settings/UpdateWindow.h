#pragma once
#include "ui/BaseWindow.h"

#include <QVariantMap>

#include <functional>

class LTBaseIV;
class LTPushButton;
class QLabel;
class LTBaseScView;

// The offer of another version: version, release text and a download button, as a sheet on the main
// window (window-modal on the login window while the main window is hidden, as at a logged-out
// launch). A forced offer has no cancel; closing it quits the client through its normal shutdown.
class UpdateWindow final : public BaseWindow {
    Q_OBJECT
public:
    static UpdateWindow* showUpdateWindow(const QVariantMap& offer);
    // How a closed forced offer ends the client (the application's normal quit); tests replace it.
    static std::function<void()>& quitBlock();

    explicit UpdateWindow(const QRectF& contentRect);

    QVariantMap updateInfo() const { return m_updateInfo; }
    // Offers an update when the reply names a version other than the running one.
    void setUpdateInfo(const QVariantMap& info);
    bool hasUpdate() const { return m_hasUpdate; }
    void setHasUpdate(bool has);
    bool isForcibly() const { return m_isForcibly; }
    QString url() const { return m_url; }

    LTBaseScView* msgScroll = nullptr;
    QLabel* msgLab = nullptr;
    LTBaseIV* downloadIcon = nullptr;
    LTPushButton* cancleBtn = nullptr;
    LTPushButton* confirmBtn = nullptr;

    void configColor_cancelBtn();
    void confirmBtnAction();
    void hideAction() override;

private:
    void createView();
    void placeButtons();
    void layoutText();

    QWidget* m_document = nullptr;
    QVariantMap m_updateInfo;
    bool m_hasUpdate = false;
    bool m_isForcibly = false;
    QString m_url;
};
