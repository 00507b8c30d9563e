/*
 * Draws a bordered input box around two inner line edits, one plain and one masked, and passes
 * their events to the owner's callbacks. For type 1 m_openEye decides which edit is visible, read
 * and focused; the other types read the plain one. Typing changes only the visible edit, while
 * setStringValue, clearAction and eyeAction bring both back in line. setFieldType lays out icon,
 * buttons and text width, and runs again on each theme change to load the matching icon.
 */
#include "account/LoginField.h"

#include "account/LoginLineEdit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
// The theme in force, not the choice stored for the current login state: a logout keeps the
// theme the user had on, while the logged-out choice may differ.
bool isDay() { return DayNightThemeManager::sharedData().isDay(); }
// At night "DL_Email" becomes "B_DL_Email".
QString themed(const QString& day) { return isDay() ? day : QStringLiteral("B_") + day; }
QIcon iconNamed(const QString& name) { return QIcon(Resources::pixmap(name)); }
} // namespace

LoginField::LoginField(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_vw = frame.width();
    m_vh = frame.height();
    const auto& t = DayNightThemeManager::sharedData();
    m_errorColor = t.Red_Title();
    m_borderColor = t.Medium_Title();
    createView();
    // Also runs setFieldType with the starting type 0, so a new box is laid out before its owner
    // picks a type.
    changeThemeColor();
    changeLanguage();
}

void LoginField::createView()
{
    // Centres the text line: in a box 30 high it starts (30 - 16.5) / 2 = 6.75 from the top.
    const double y = (m_vh - kFieldH) / 2;
    m_tipIV = new QLabel(this);
    m_tipIV->setGeometry(0, 0, int(m_vh), int(m_vh));
    m_tipIV->setAlignment(Qt::AlignCenter);
    m_tipIV->hide();
    m_field = new LoginLineEdit(this);
    m_field->setGeometry(QRectF(m_vh, y, m_vw - 2 * m_vh, kFieldH).toRect());
    setupInner(m_field);
    m_fieldPass = new LoginLineEdit(this);
    m_fieldPass->setGeometry(m_field->geometry());
    m_fieldPass->setEchoMode(QLineEdit::Password);
    setupInner(m_fieldPass);
    m_fieldPass->hide();
    m_field->hide();

    auto flatButton = [this](double x, double w) {
        auto* b = new QPushButton(this);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(QRectF(x, 0, w, m_vh).toRect());
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        b->hide();
        return b;
    };
    m_clearBtn = flatButton(m_vw - m_vh, m_vh);
    m_clearBtn->setIcon(iconNamed(QStringLiteral("DL_Close2")));
    connect(m_clearBtn, &QPushButton::clicked, this, &LoginField::clearAction);
    m_eyeBtn = flatButton(m_vw - m_vh, m_vh);
    connect(m_eyeBtn, &QPushButton::clicked, this, &LoginField::eyeAction);
    m_numBtn = flatButton(m_vw - 37.5, 37.5);
}

void LoginField::setupInner(LoginLineEdit* edit)
{
    edit->setFont(NSFont_LT::lt_fontSize(12));
    edit->tapAction = [this] {
        if (tapTxfAction) tapTxfAction(this);
    };
    edit->enterAction = [this] {
        qDebug("Enter detected.");
        if (enterAction) enterAction();
    };
    // Runs only on a focus change, by which time createView has built m_clearBtn.
    edit->focusInAction = [this] { m_clearBtn->setVisible(showsClearButton); };
    edit->focusOutAction = [this] { m_clearBtn->hide(); };
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (textChangedAction) textChangedAction();
    });
    // textEdited comes for user edits only, so setStringValue and eyeAction reach
    // textChangedAction but not editBlock.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (editBlock) editBlock(1, text);
    });
}

void LoginField::setFieldType(quint64 type)
{
    m_fieldType = type;
    m_numBtn->setVisible(type == 3);
    // A type above 3 is stored and hides the number button, but otherwise the box keeps the layout
    // it had.
    if (type > 3) return;
    auto showTip = [this](const QString& name) {
        m_tipImage = themed(name);
        m_tipIV->setPixmap(Resources::pixmap(m_tipImage));
        m_tipIV->show();
    };
    switch (type) {
    case 0:
    case 2:
        showTip(type == 0 ? QStringLiteral("DL_Email") : QStringLiteral("DL_Mobile"));
        m_field->show();
        m_eyeBtn->hide();
        m_clearBtn->move(int(m_vw - m_vh), 0);
        break;
    case 1:
        showTip(QStringLiteral("DL_Pwd"));
        m_field->setVisible(m_openEye);
        m_fieldPass->setVisible(!m_openEye);
        m_eyeBtn->show();
        m_eyeBtn->move(int(m_vw - m_vh), 0);
        // The eye takes the right end, so the clear button moves one square to its left: they
        // stand at 270 and 240 in a box 300 by 30.
        m_clearBtn->move(int(m_eyeBtn->x() - m_vh), 0);
        break;
    case 3:
        m_field->show();
        m_field->move(6, m_field->y());
        m_clearBtn->move(int(m_numBtn->x() - m_vh), 0);
        break;
    }
    // The plain edit ends where the clear button begins; in a password box 300 by 30 that makes it
    // 240 - 30 = 210 wide.
    m_field->resize(m_clearBtn->x() - m_field->x(), m_field->height());
    refreshEyeImage();
}

QString LoginField::stringValue() const
{
    if (m_fieldType == 1 && !m_openEye) return m_fieldPass->text();
    return m_field->text();
}

void LoginField::setStringValue(const QString& value)
{
    // Both edits get the text, and each reports its own change, so textChangedAction can run twice
    // for one call.
    m_field->setText(value);
    m_fieldPass->setText(value);
}

void LoginField::setPlaceholder(const QString& text)
{
    m_placeholder = text;
    m_field->setPlaceholderText(text);
    m_fieldPass->setPlaceholderText(text);
}

void LoginField::setPlaceholderColor(const QColor& color)
{
    m_placeholderColor = color;
    applyFieldStyle();
}

void LoginField::showError(bool isError)
{
    m_error = isError;
    update();
}

void LoginField::setFrameColor(const QColor& color)
{
    m_frameColor = color;
    update();
}

QColor LoginField::borderColor() const
{
    // Qt::transparent is a valid colour, so an owner that sets it hides the border, the error
    // colour included.
    if (m_frameColor.isValid()) return m_frameColor;
    return m_error ? m_errorColor : m_borderColor;
}

void LoginField::becomeFirstResponder1()
{
    if (m_fieldType == 1 && !m_openEye) m_fieldPass->setFocus();
    else m_field->setFocus();
}

void LoginField::eyeAction()
{
    // Picked before the flag flips, because this edit holds what was typed last and the other may
    // still hold an older text.
    LoginLineEdit* wasVisible = m_openEye ? m_field : m_fieldPass;
    m_openEye = !m_openEye;
    LoginLineEdit* nowVisible = m_openEye ? m_field : m_fieldPass;
    m_field->setVisible(m_openEye);
    m_fieldPass->setVisible(!m_openEye);
    // The password survives the switch.
    nowVisible->setText(wasVisible->text());
    refreshEyeImage();
}

void LoginField::clearAction()
{
    m_field->clear();
    m_fieldPass->clear();
}

void LoginField::refreshEyeImage()
{
    m_eyeBtn->setIcon(iconNamed(themed(m_openEye ? QStringLiteral("DL_EyesOpen") : QStringLiteral("DL_EyesClosed"))));
}

void LoginField::applyFieldStyle()
{
    const auto& t = DayNightThemeManager::sharedData();
    QString style = QStringLiteral("QLineEdit { background: %1; color: %2; border: none; padding: 0; }")
                        .arg(m_bgColor.name(), t.Dark_Title().name());
    m_field->setStyleSheet(style);
    m_fieldPass->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; border: none; padding: 0; }")
                                   .arg(t.Dark_Title().name()));
    // Until the owner sets a colour, the placeholder keeps the one the edit already has.
    if (m_placeholderColor.isValid()) {
        for (QLineEdit* e : {static_cast<QLineEdit*>(m_field), static_cast<QLineEdit*>(m_fieldPass)}) {
            QPalette p = e->palette();
            p.setColor(QPalette::PlaceholderText, m_placeholderColor);
            e->setPalette(p);
        }
    }
}

void LoginField::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    m_bgColor = isDay() ? t.Medium_BG() : t.AreaBg();
    applyFieldStyle();
    setFieldType(m_fieldType);
    update();
}

void LoginField::changeLanguage() { m_numBtn->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_17"))); }

// Handles clicks beside the inner edits; a click on an edit arrives through its tapAction. The
// owner hears of the click before the focus moves.
void LoginField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (tapTxfAction) tapTxfAction(this);
    becomeFirstResponder1();
}

void LoginField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The half-pixel inset puts the 1 pixel pen on whole pixels, so the border is sharp and not
    // cut off at the edge.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.fillPath(box, m_bgColor);
    p.setPen(QPen(borderColor(), 1));
    p.drawPath(box);
}
