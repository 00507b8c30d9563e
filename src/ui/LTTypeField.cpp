/*
 * Builds two inputs, one plain and one for passwords, together with the clear, eye and send-code
 * buttons in one box, then lets setFieldType choose which are shown and where. User edits reach
 * the owner through editBlock and Return through enterBlock. A click on the send-code button calls
 * sendCodeBlock, and the owner answers with sendCodeSuccess, which starts a timer that rewrites
 * the button's title. While cutdowning is set, that button stays disabled and keeps its countdown
 * title.
 */
#include "ui/LTTypeField.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/WQPassWrodTextField.h"
#include "ui/WQTextField.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPalette>

#include <cmath>

using namespace NSView_SaveImg;

namespace {
void setInputColour(QLineEdit* input, const QColor& text)
{
    QPalette p = input->palette();
    p.setColor(QPalette::Text, text);
    input->setPalette(p);
}
void setInputBackground(QLineEdit* input, const QColor& bg)
{
    QPalette p = input->palette();
    p.setColor(QPalette::Base, bg);
    input->setPalette(p);
    // A fully transparent colour turns the fill off, so the box behind shows through.
    input->setAutoFillBackground(bg.alpha() > 0);
}
} // namespace

LTTypeField::LTTypeField(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    setFrame(this, frame);
    // createView lays out from vw and vh and paints with bgColor and borderColor, so they are set
    // before it runs.
    vw = frame.width();
    vh = frame.height();
    const auto& t = DayNightThemeManager::sharedData();
    bgColor = t.Light1_BG();
    borderColor = t.Line_BG();
    errorColor = t.Red_BG();
    createView();
}

// The timer's callback captures this, so it must not outlive the field.
LTTypeField::~LTTypeField() { m_timer.stop(); }

void LTTypeField::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    const double W = vw, H = vh;
    setLt_bgColor(this, bgColor);
    lt_layerRadius(this, 3, borderColor, 1);
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [](QWidget*) {});
    bgBtn->setParent(this);
    setFrame(bgBtn, QRectF(0, 0, W, H));
    tipIV = new LTBaseIV(this);
    setFrame(tipIV, QRectF(0, 0, H, H));
    const QRectF inputFrame(lt_xw(tipIV), (H - fieldH) / 2, W - lt_xw(tipIV) - H, fieldH);
    field = new WQTextField(inputFrame, this);
    field->setFont(NSFont_LT::lt_fontSize(12));
    field->setFrame(false);
    setInputColour(field, t.Medium2_Title());
    setInputBackground(field, bgColor);
    field->tapTxfAction = [this](WQTextField*) { inputPressed(field, "clearBtn1 = %1"); };
    field_pwd = new WQPassWrodTextField(inputFrame, this);
    field_pwd->setFont(NSFont_LT::lt_fontSize(12));
    field_pwd->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setInputColour(field_pwd, t.Dark_Title());
    field_pwd->tapTxfAction = [this](WQPassWrodTextField*) { inputPressed(field_pwd, "clearBtn2 = %1"); };
    for (QLineEdit* input : {static_cast<QLineEdit*>(field), static_cast<QLineEdit*>(field_pwd)}) {
        input->installEventFilter(this);
        // textEdited comes from the user's edits and not from setText, so filling the field from
        // code does not call editBlock here.
        connect(input, &QLineEdit::textEdited, this, [this, input] {
            if (editBlock) editBlock(true, input->text());
        });
        // QLineEdit emits this on Return and on loss of focus. The lambda reads clearBtn when it
        // runs, so it may be connected before that button is made.
        connect(input, &QLineEdit::editingFinished, this, [this] {
            clearBtn->hide();
            qDebug().noquote() << QStringLiteral("clearBtn4 = %1").arg(clearBtn->isHidden());
        });
    }
    clearBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { clearBtnActon(); }, QStringLiteral("DL_Close2"));
    clearBtn->setParent(this);
    setFrame(clearBtn, QRectF(W - H, 0, H, H));
    eyeBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { eyeBtnActon(); });
    eyeBtn->setParent(this);
    setFrame(eyeBtn, QRectF(W - H, 0, H, H));
    configEyeImg();
    numBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { numBtnActon(); });
    numBtn->setParent(this);
    numBtn->setFont(NSFont_LT::lt_autoFont(16));
    setFrame(numBtn, QRectF(W - 37.5, 0, 37.5, H));
    configNumBtnEnable(true);
    // Also lays out clearBtn and field through configSubsFrame_code, so it has to come after both
    // exist.
    configNumBtnText();
    for (QWidget* w : {static_cast<QWidget*>(tipIV), static_cast<QWidget*>(field), static_cast<QWidget*>(field_pwd),
                       static_cast<QWidget*>(clearBtn), static_cast<QWidget*>(eyeBtn), static_cast<QWidget*>(numBtn)})
        w->hide();
}

void LTTypeField::inputPressed(QWidget* input, const char* logName)
{
    Q_UNUSED(input);
    clearBtn->show();
    qDebug().noquote() << QString::fromLatin1(logName).arg(clearBtn->isHidden());
    if (tapTxfBlock) tapTxfBlock(this);
}

// Needed after construction, since createView leaves the inputs and these buttons hidden. In a box
// 300 wide and 40 high, type 0 puts clearBtn at x = 260 and gives field a width of 254 from x = 6,
// so the text ends where the button starts.
void LTTypeField::setFieldType(quint64 type)
{
    fieldType = type;
    const double W = vw, H = vh;
    switch (type) {
    case 0:
        field->show();
        eyeBtn->hide();
        numBtn->hide();
        setLt_x(clearBtn, W - H);
        setFrame(field, QRectF(6, lt_y(field), (W - H) - 6, fieldH));
        break;
    case 1:
        field->show();
        numBtn->show();
        configSubsFrame_code();
        break;
    // Both inputs get the same frame and openEye decides which one is seen. In the 300 by 40 box
    // the eye sits at 260, clearBtn at 220, and the inputs are 300 - 80 - 6 = 214 wide.
    case 2: {
        eyeBtn->show();
        field_pwd->setVisible(!openEye);
        field->setVisible(openEye);
        numBtn->hide();
        setLt_x(clearBtn, lt_x(eyeBtn) - H);
        const double w = (W - 2 * H) - 6;
        setFrame(field, QRectF(6, lt_y(field), w, fieldH));
        setFrame(field_pwd, QRectF(6, lt_y(field_pwd), w, fieldH));
        break;
    }
    default:
        numBtn->hide();
        break;
    }
}

// For a password only the visible input is current: the hidden one is not updated while the user
// types, and catches up when the eye is clicked.
QString LTTypeField::stringValue() const
{
    if (fieldType == 2) return openEye ? field->text() : field_pwd->text();
    return field->text();
}

// Writes both inputs, so the value is the same whichever one openEye shows.
void LTTypeField::setStringValue(const QString& value)
{
    field->QLineEdit::setText(value);
    field_pwd->setText(value);
}

void LTTypeField::setPlaceholder(const QString& text)
{
    placeholder = NSString_LTABStr::lt_notemptyString(text) ? text : QString();
    field->setPlaceholderText(placeholder);
    field_pwd->setPlaceholderText(placeholder);
}

void LTTypeField::configABSPlaceholder(const QString& text)
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    const QColor colour = day ? QColor(144, 150, 187) : QColor(137, 143, 152);
    placeholderAttributedString = NSString_LTABStr::lt_color(text, colour);
    for (QLineEdit* input : {static_cast<QLineEdit*>(field), static_cast<QLineEdit*>(field_pwd)}) {
        input->setPlaceholderText(text);
        QPalette p = input->palette();
        // The placeholder of a QLineEdit is plain text, so its colour has to come from the
        // palette.
        p.setColor(QPalette::PlaceholderText, colour);
        input->setPalette(p);
    }
}

void LTTypeField::showError(bool error)
{
    // borderColor is left untouched, which lets a later call with false restore the normal border.
    lt_layerRadius(this, 3, error ? errorColor : borderColor, 1);
    clearBtn->setImage(Resources::image(error ? QStringLiteral("DL_Close3") : QStringLiteral("DL_Close2"), 2.0));
}

void LTTypeField::changeBg(const QColor& color)
{
    setLt_bgColor(this, color);
    setInputBackground(field, QColor(Qt::transparent));
    setInputBackground(field_pwd, QColor(Qt::transparent));
}

void LTTypeField::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    // Both colours are stored again so that a later showError uses the new theme. The border is
    // redrawn as normal, so an error shown before the change needs another showError(true).
    borderColor = t.Line_BG();
    errorColor = t.Red_BG();
    lt_layerRadius(this, 3, borderColor, 1);
    changeBg(t.Light1_BG());
    setInputColour(field, t.Medium2_Title());
    setInputColour(field_pwd, t.Dark_Title());
}

void LTTypeField::onlyNumberConfig() { field->onlyNumberConfig(); }

void LTTypeField::onlyFolatConfig() { field->onlyFolatConfigWithLength(5); }

void LTTypeField::setSendBtnEnable(bool enable)
{
    sendBtnEnable = enable;
    configNumBtnEnable(enable);
}

// A running countdown overrides the request: the button stays disabled whatever the caller passes.
void LTTypeField::configNumBtnEnable(bool enable)
{
    const bool e = cutdowning ? false : enable;
    numBtn->setEnabled(e);
    const auto& t = DayNightThemeManager::sharedData();
    NSButton_LTInit::lt_setTitleColor(numBtn, e ? t.aBlue_BG() : t.Light_Title());
}

void LTTypeField::configNumBtnText()
{
    // Keeps the remaining seconds on the button when, for example, changeLanguage runs during a
    // countdown.
    if (cutdowning) return;
    numBtn->setTitle(WQLanguage::ltLocalizedStr(showReSend ? QStringLiteral("LSK_1_18") : QStringLiteral("LSK_1_17")));
    configSubsFrame_code();
}

// Lays out from the right edge: button, clearBtn, then field in what is left. With vw 300, H 40
// and a measured title width of 50.2, the button is 51 + 24 = 75 wide at x = 225, clearBtn is at
// 185 and field is 179 wide.
void LTTypeField::configSubsFrame_code()
{
    const double H = vh;
    const double w = std::ceil(NSString_LTABStr::lt_boundingW(numBtn->title(), 15, numBtn->font())) + 24;
    setFrame(numBtn, QRectF(vw - w, 0, w, H));
    setLt_x(clearBtn, lt_x(numBtn) - H);
    setFrame(field, QRectF(6, lt_y(field), lt_x(clearBtn) - 6, fieldH));
}

void LTTypeField::configEyeImg()
{
    const QString name = openEye ? QStringLiteral("DL_EyesOpen") : QStringLiteral("DL_EyesClosed");
    m_eyeImage = name;
    QImage image = Resources::image(name, 2.0);
    if (!DayNightThemeManager::sharedData().isDay()) image = NSImage_LT::lt_changeColor(image, QColor(166, 174, 190));
    eyeBtn->setImage(image);
}

void LTTypeField::clearBtnActon()
{
    field->QLineEdit::setText(QString());
    field_pwd->setText(QString());
    // Setting the text from code emits no textEdited, so the owner is told here.
    if (editBlock) editBlock(true, QString());
    showError(false);
}

void LTTypeField::eyeBtnActon()
{
    openEye = !openEye;
    field_pwd->setVisible(!openEye);
    field->setVisible(openEye);
    // openEye has already flipped, so the text is copied from the input just hidden to the one now
    // shown.
    if (openEye) field->QLineEdit::setText(field_pwd->text());
    else field_pwd->setText(field->text());
    configEyeImg();
}

void LTTypeField::numBtnActon()
{
    // Disabled before the callback, because sendCodeBlock may call sendCodeSuccess(false) at once;
    // the other order would undo that re-enabling.
    configNumBtnEnable(false);
    if (sendCodeBlock) sendCodeBlock();
}

// A false sent ends the wait and enables the button again. Otherwise end is the absolute time, in
// seconds, at which the countdown stops.
void LTTypeField::sendCodeSuccess(bool sent, qint64 end)
{
    cutdowning = sent;
    configNumBtnEnable(!sent);
    if (!sent) return;
    endTime = end;
    cutdowning = true;
    startTimer();
}

void LTTypeField::startTimer()
{
    m_timer.stop();
    m_timer.start(this, 1.0, [this] { timerFire(); });
}

void LTTypeField::endTimer() { m_timer.stop(); }

void LTTypeField::timerFire()
{
    // Taken from the clock on each tick, so late ticks do not stretch the countdown. With endTime
    // 1000 and the clock at 940.4, 59.6 is cut to 59; at 999.5 the result is 0 and the countdown
    // ends.
    const qint64 r = qint64(std::trunc(double(endTime) - NSDate_LT::nowTimeStamp()));
    qDebug().noquote() << QStringLiteral("--- time = %1").arg(r);
    if (r < 1) {
        // Must be cleared before the two config calls below, which both hold back while it is set.
        cutdowning = false;
        showReSend = true;
        endTimer();
        configNumBtnEnable(true);
        configNumBtnText();
        return;
    }
    // Runs on every tick from 20 down to 1, so the handler has to bear repeated calls.
    if (r <= 20 && showVoiceAction) showVoiceAction();
    // The layout is not recomputed here, so the button keeps its width while the digits change.
    numBtn->setTitle(QStringLiteral("%1s").arg(r));
}

void LTTypeField::showClearBtn(bool show) { clearBtn->setVisible(show); }

void LTTypeField::becomeFirstResponder1()
{
    if (fieldType == 2) field_pwd->setFocus();
    else field->setFocus();
}

bool LTTypeField::doCommandBySelector(const QString& command, bool shift, QWidget* input)
{
    if (command != QLatin1String("insertNewline:")) return false;
    if (shift) {
        qDebug().noquote() << "Shift-Enter detected.";
        if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->insert(QStringLiteral("\n"));
        return true;
    }
    if (enterBlock) enterBlock();
    qDebug().noquote() << "Enter detected.";
    // Returning false lets QLineEdit handle the key as well, which it needs to emit
    // editingFinished.
    return false;
}

bool LTTypeField::eventFilter(QObject* watched, QEvent* event)
{
    auto* input = qobject_cast<QLineEdit*>(watched);
    if (input && (input == field || input == field_pwd)) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                return doCommandBySelector(QStringLiteral("insertNewline:"), key->modifiers() & Qt::ShiftModifier, input);
        } else if (event->type() == QEvent::FocusIn) {
            clearBtn->show();
            qDebug().noquote() << QStringLiteral("clearBtn3 = %1").arg(clearBtn->isHidden());
        }
    }
    return LTSubBase::eventFilter(watched, event);
}

void LTTypeField::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    if (tapTxfBlock) tapTxfBlock(this);
    becomeFirstResponder1();
}
