/*
 * Lets the user type a new nickname, checks it on each edit and sends it to the server. Edits lead
 * to checkSureBtn, which shortens text that is too long, sets the error line and the confirm
 * button, and then places the buttons and sizes the window to fit. sureAction allows one request
 * at a time; its reply either stores the name, notifies observers and closes the window, or goes
 * to configResError. Language and theme changes end in checkSureBtn too, so layout and button
 * state follow them.
 */
#include "account/ModifyNickNameWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "net/UserErrorCode.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTTypeField.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQTextField.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>

namespace {
QString css(const QColor& c) { return c.name(QColor::HexArgb); }
constexpr double kCvx = 30;
} // namespace

ModifyNickNameWindow::ModifyNickNameWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    const double vw = continerView->width();
    const double cvw = vw - 60;
    m_tipLab = new QLabel(continerView);
    m_tipLab->setWordWrap(true);
    m_tipLab->setFont(NSFont_LT::lt_autoFont(14));
    m_tipLab->setGeometry(int(kCvx), 24, int(cvw), 20);
    m_nickTipLab = new QLabel(continerView);
    m_nickTipLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    m_field = new LTTypeField(QRectF(kCvx, 0, cvw, 36), continerView);
    m_field->setFieldType(0);
    m_field->editBlock = [this](bool, const QString&) {
        checkSureBtn();
        TrackManager::track(QStringLiteral("25_2_6"));
    };
    m_errorLab = new QLabel(continerView);
    m_errorLab->setFont(NSFont_LT::lt_autoFont(14));
    m_errorLab->setWordWrap(true);
    m_cancelBtn = new QPushButton(continerView);
    m_cancelBtn->setFont(NSFont_LT::lt_autoFont(16));
    connect(m_cancelBtn, &QPushButton::clicked, this, &ModifyNickNameWindow::cancelAction);
    m_sureBtn = new QPushButton(continerView);
    m_sureBtn->setFont(NSFont_LT::lt_autoFont(16));
    connect(m_sureBtn, &QPushButton::clicked, this, &ModifyNickNameWindow::sureAction);
    // When a request ends, the button comes back only if the field still holds text, since it can
    // have been edited in the meantime.
    m_sureGuard.setBusyChanged([this](bool busy) { m_sureBtn->setEnabled(!busy && !m_field->stringValue().isEmpty()); });
    changeLanguage();
    changeThemeColor();
    sureBtnEnable(false);
}

ModifyNickNameWindow* ModifyNickNameWindow::shownWindow()
{
    return qobject_cast<ModifyNickNameWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("ModifyNickNameWindow")));
}

ModifyNickNameWindow* ModifyNickNameWindow::showWindow()
{
    ModifyNickNameWindow* w = shownWindow();
    if (!w) w = new ModifyNickNameWindow(QRectF(0, 0, 330, 270));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void ModifyNickNameWindow::shutWindow()
{
    if (ModifyNickNameWindow* w = shownWindow()) w->hideAction();
}

// With 29 letters followed by an emoji of two units, position 30 falls inside the emoji, so the
// cut moves back to 29 and the emoji is dropped whole. Text that already fits is returned
// unchanged.
QString ModifyNickNameWindow::cutToUnits(const QString& text, int units)
{
    if (text.size() <= units) return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(units);
    if (finder.isAtBoundary()) return text.left(units);
    const qsizetype cut = finder.toPreviousBoundary();
    // toPreviousBoundary returns -1 when there is no earlier boundary; the result is then empty.
    return text.left(cut < 0 ? 0 : cut);
}

void ModifyNickNameWindow::showAction()
{
    TrackManager::track(QStringLiteral("25_2_2"));
    showing = true;
    BaseWindow::showAction();
}

void ModifyNickNameWindow::hideAction()
{
    TrackManager::track(QStringLiteral("25_2_3"));
    showing = false;
    BaseWindow::hideAction();
}

void ModifyNickNameWindow::checkSureBtn()
{
    const QString text = m_field->stringValue();
    if (text.size() > kMaxUnits) {
        // The field keeps the shortened text, yet confirming stays off while the length message
        // shows. The next check that finds the text within the limit clears the message and
        // enables the button.
        m_field->setStringValue(cutToUnits(text, kMaxUnits));
        showError(lsk("LSK_1_40"), true);
        sureBtnEnable(false);
    } else {
        showError(QString(), false);
        sureBtnEnable(!text.isEmpty());
    }
    // Has to follow showError, which may have changed the label's height for a wrapped message.
    // The buttons go 38 below the label and the window ends 54 below the buttons.
    const double errorBottom = m_errorLab->geometry().bottom() + 1;
    m_cancelBtn->move(int(kCvx), int(errorBottom + 38));
    m_sureBtn->move(m_cancelBtn->geometry().right() + 1 + 30, int(errorBottom + 38));
    changeWindowH(m_sureBtn->geometry().bottom() + 1 + 30 + 24);
}

void ModifyNickNameWindow::showError(const QString& message, bool show)
{
    m_field->showError(show);
    m_errorLab->setText(message);
    sureBtnEnable(message.isEmpty() && !m_field->stringValue().isEmpty());
    // A message takes the height it needs when wrapped to the label's width, plus 5; an empty one
    // returns the label to 20, which is also the minimum.
    const int h = message.isEmpty() ? 20 : m_errorLab->heightForWidth(m_errorLab->width()) + 5;
    m_errorLab->resize(m_errorLab->width(), std::max(20, h));
}

void ModifyNickNameWindow::sureBtnEnable(bool enable)
{
    const auto& t = DayNightThemeManager::sharedData();
    m_sureBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 3px; }")
                                 .arg(css(enable ? t.aBlue_BG() : t.aBlue_BG_A(0.3)), css(t.White_Title())));
    // The colour follows the wanted state alone, while clicking also needs that no request is
    // running.
    m_sureBtn->setEnabled(enable && !m_sureGuard.busy());
}

void ModifyNickNameWindow::sureAction()
{
    auto token = m_sureGuard.begin();
    if (!token) return;
    TrackManager::track(QStringLiteral("25_2_5"));
    NSView_SaveImg::showLoadingView(continerView);
    // The name is copied before sending, so what gets stored on success is the name the server
    // accepted, even if the field has been edited since.
    const QString nick = m_field->stringValue();
    QPointer<ModifyNickNameWindow> self(this);
    RequestCenter::reqUpdateNick(nick, [self, token, nick](const LTResponse& r) mutable {
        token.finish();
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self->continerView);
        if (r.success()) {
            NSUserDefaults_LT::lt_setObj(nick, QStringLiteral("nickName"));
            NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_Nick);
            self->hideAction();
            return;
        }
        if (!LTResponse::isSilentCode(r.code())) self->configResError(r);
    });
}

// A refusal that concerns the nickname is shown under the field and keeps confirming off until the
// next check. Other failures appear as a tip, are kept in m_lastTip, and leave the button usable
// for another try. A code that is not a number is looked up as 0.
void ModifyNickNameWindow::configResError(const LTResponse& r)
{
    if (UserErrorCode::errorCode_Nickname(r.code().toLongLong())) {
        showError(r.message(), true);
        return;
    }
    m_lastTip = r.message();
    NSView_SaveImg::lt_showTips(continerView, r.message());
    sureBtnEnable(!m_field->stringValue().isEmpty());
}

void ModifyNickNameWindow::cancelAction()
{
    TrackManager::track(QStringLiteral("25_2_4"));
    hideAction();
}

// Works from top to bottom, because the translated hint can wrap to a different height and each
// item is placed from the lower edge of the one above. In a container 330 wide the content is 270
// and each button (270 - 30) / 2 = 120.
void ModifyNickNameWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_1_35"));
    const double cvw = continerView->width() - 60;
    m_tipLab->setText(lsk("LSK_1_36"));
    m_tipLab->resize(int(cvw), m_tipLab->heightForWidth(int(cvw)) + 5);
    m_nickTipLab->setText(lsk("LSK_1_38"));
    m_nickTipLab->setGeometry(int(kCvx), m_tipLab->geometry().bottom() + 1 + 24, int(cvw), 20);
    m_field->move(int(kCvx), m_nickTipLab->geometry().bottom() + 1 + 6);
    m_field->setPlaceholder(lsk("LSK_1_37"));
    m_errorLab->setGeometry(int(kCvx), m_field->geometry().bottom() + 1 + 1, int(cvw), 20);
    m_cancelBtn->setText(lsk("LSK_5_13"));
    m_sureBtn->setText(lsk("LSK_5_101"));
    const int bw = int((cvw - 30) / 2);
    m_cancelBtn->resize(bw, 30);
    m_sureBtn->resize(bw, 30);
    checkSureBtn();
}

void ModifyNickNameWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    continerView->setAutoFillBackground(true);
    continerView->setStyleSheet(QStringLiteral("background: %1;").arg(css(t.White_MainBG3())));
    m_tipLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(t.Medium1_Title())));
    m_nickTipLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(t.Medium2_Title())));
    m_errorLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(t.Red_Title2())));
    m_field->changeBg(t.Field_BG());
    m_cancelBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 3px; }")
                                   .arg(css(t.ColorTitle_CancleBtn()), css(t.Border_CancleBtn())));
    // The confirm button's colours are written into its style sheet, so the check runs again to
    // rebuild it from the new theme.
    checkSureBtn();
}
