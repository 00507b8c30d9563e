/*
 * Lets the user frame a picture in a square and uploads what the square shows as the new avatar.
 * The framing is held as a scale, the image size that follows from it and a scroll position
 * clamped to that size; CropArea paints from the last two. Buttons and pinch gestures change the
 * scale and go through configIV, while dragging goes straight to scrollTo. The picture is the
 * current avatar, a bundled default or a chosen file, and only a chosen file sets m_canZoom.
 * Confirming renders the crop widget to PNG and, once the server accepts it, updates model, stored
 * settings and observers.
 */
#include "account/ModifyHeadIconWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTImageCache.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPushButton>

using namespace AccountWindowKit;

namespace {
constexpr double kCvx = 30;

// The crop square: paints the framed image at the window's size and scroll position.
class CropArea final : public QWidget {
public:
    CropArea(ModifyHeadIconWindow* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    // The background is filled first, so it shows through transparent pixels and is all that is
    // painted while no image is set. The scroll position becomes a negative offset: a 300 x 150
    // frame scrolled to (75, 0) is drawn from x = -75, which leaves its middle 150 points visible.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), DayNightThemeManager::sharedData().White_MainBG3());
        const QImage& img = m_owner->selImg();
        if (img.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(-m_owner->scrollPosition(), m_owner->imageFrame()), img);
    }

private:
    ModifyHeadIconWindow* m_owner;
};
} // namespace

ModifyHeadIconWindow::ModifyHeadIconWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    const double vw = continerView->width();
    m_cvw = vw - 60;
    m_scView = new CropArea(this, continerView);
    m_scView->setGeometry(int((vw - kIvwh) / 2), 24, int(kIvwh), int(kIvwh));
    m_scView->installEventFilter(this);
    m_scView->setCursor(Qt::OpenHandCursor);
    m_ivMask = new LTBaseIV(continerView);
    m_ivMask->setGeometry(m_scView->geometry());
    // The mask lies over the crop area and would otherwise take the mouse presses that start a
    // drag.
    m_ivMask->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_addBtn = new QPushButton(continerView);
    m_subBtn = new QPushButton(continerView);
    for (QPushButton* b : {m_addBtn, m_subBtn}) {
        b->setFlat(true);
        b->setIconSize(QSize(18, 18));
        b->setCursor(Qt::PointingHandCursor);
    }
    // QRect::bottom() is one less than the lower edge, hence the + 1: the square ends at 24 + 150
    // = 174 and the zoom buttons start at 179.
    const int zoomY = m_scView->geometry().bottom() + 1 + 5;
    m_addBtn->setGeometry(m_scView->x(), zoomY, 30, 30);
    m_subBtn->setGeometry(m_scView->geometry().right() + 1 - 30, zoomY, 30, 30);
    connect(m_addBtn, &QPushButton::clicked, this, &ModifyHeadIconWindow::zoomIn);
    connect(m_subBtn, &QPushButton::clicked, this, &ModifyHeadIconWindow::zoomOut);
    // In a container 300 wide, m_cvw is 240 and each button gets (240 - 30) / 2 = 105, so margins,
    // buttons and gap add up to 30 + 105 + 30 + 105 + 30 = 300.
    const int bw = int((m_cvw - 30) / 2);
    const int by = m_scView->geometry().bottom() + 1 + 48;
    m_cancelBtn = button(continerView, 16);
    m_cancelBtn->setGeometry(int(kCvx), by, bw, 30);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ModifyHeadIconWindow::chooseImage);
    m_sureBtn = button(continerView, 16);
    m_sureBtn->setGeometry(int(kCvx) + bw + 30, by, bw, 30);
    connect(m_sureBtn, &QPushButton::clicked, this, &ModifyHeadIconWindow::sureAction);
    m_sureGuard.setBusyChanged([this](bool busy) { m_sureBtn->setEnabled(!busy && m_sureEnabled); });
    sureBtnEnable(false);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeLanguage();
    changeThemeColor();
    defaultFraming();

    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    if (vip && !vip->avatar.isEmpty()) {
        const auto ticket = m_avatarGuard.next(this);
        LTImageCache::shared().load(vip->avatar, this, ticket.wrap([this](const QImage& image) {
            // A file chosen meanwhile wins over the avatar that finished loading late.
            if (m_canZoom) return;
            setSelImg(image);
            configIV(true);
        }));
    } else {
        setSelImg(Resources::image(QStringLiteral("cy_head"), 2.0));
        configIV(true);
    }
    sureBtnEnable(true);
}

ModifyHeadIconWindow* ModifyHeadIconWindow::shownWindow()
{
    return qobject_cast<ModifyHeadIconWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("ModifyHeadIconWindow")));
}

// Looks for an open window by class name first and builds a new one only when none is found.
ModifyHeadIconWindow* ModifyHeadIconWindow::showWindow()
{
    TrackManager::track(QStringLiteral("25_1_2"));
    ModifyHeadIconWindow* w = shownWindow();
    if (!w) w = new ModifyHeadIconWindow(QRectF(0, 0, 300, 300));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void ModifyHeadIconWindow::shutWindow()
{
    TrackManager::track(QStringLiteral("25_1_3"));
    if (ModifyHeadIconWindow* w = shownWindow()) w->hideAction();
}

// Only the ratio of the sides matters, not the pixel count: 300 x 200 at scale 1.5 first fits to
// 225 x 150 and then grows to 337.5 x 225. The shorter side is a divisor, so both must be
// positive; configIV returns early for an image where they are not.
QSizeF ModifyHeadIconWindow::fittedSize(const QSizeF& image, double scale)
{
    const double w = image.width(), h = image.height(), s = kIvwh;
    QSizeF fit = w > h ? QSizeF(w * s / h, s) : QSizeF(s, h * s / w);
    fit *= scale;
    return QSizeF(std::max(fit.width(), s), std::max(fit.height(), s));
}

// The break goes in front of each chunk but the first, so the text never ends in one. 100 bytes
// give 136 characters, split 64 + 64 + 8 with two breaks, 140 in all; empty input gives an empty
// result.
QByteArray ModifyHeadIconWindow::base64Lines(const QByteArray& data)
{
    const QByteArray flat = data.toBase64();
    QByteArray out;
    out.reserve(flat.size() + flat.size() / 64 * 2);
    for (qsizetype i = 0; i < flat.size(); i += 64) {
        if (i > 0) out += "\r\n";
        out += flat.mid(i, 64);
    }
    return out;
}

// Showing the window again keeps its image but drops the earlier zoom and pan. defaultFraming
// resets the scale first, because configIV computes the fitted size and the centre from it.
void ModifyHeadIconWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
    defaultFraming();
    configIV(true);
    showing = true;
    NSView_SaveImg::hideMouseTip();
}

void ModifyHeadIconWindow::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

// Sets the frame to the bare square whatever the image's shape is; a following configIV call
// replaces it with the fitted size.
void ModifyHeadIconWindow::defaultFraming()
{
    m_scale = kScaleMin;
    m_ivSize = QSizeF(kIvwh, kIvwh);
    m_scroll = QPointF();
    m_subBtn->setEnabled(false);
    m_addBtn->setEnabled(true);
    m_scView->update();
}

// Swaps the pixels only. Frame size and scroll position still belong to the previous image until
// configIV runs.
void ModifyHeadIconWindow::setSelImg(const QImage& image)
{
    m_selImg = image;
    m_scView->update();
}

void ModifyHeadIconWindow::configIV(bool center)
{
    // Pinching can leave the scale at any fraction, so the small tolerance treats a value a hair
    // away from a limit as the limit itself.
    m_subBtn->setEnabled(m_scale > kScaleMin + 1e-9);
    m_addBtn->setEnabled(m_scale < kScaleMax - 1e-9);
    if (m_selImg.isNull() || m_selImg.width() <= 0 || m_selImg.height() <= 0) return;
    // The image's size in points: its pixels over its pixel density.
    const QSizeF points = m_selImg.deviceIndependentSize();
    m_ivSize = fittedSize(points, m_scale);
    // Without centring, the old scroll origin is kept and clamped to the new size, so zooming
    // holds the top left corner rather than the middle. Going from 1.1 to 1.0 on a square image
    // shrinks the frame from 165 to 150, and a scroll of 15 falls back to 0.
    if (center) scrollTo(QPointF((m_ivSize.width() - kIvwh) / 2, (m_ivSize.height() - kIvwh) / 2));
    else scrollTo(m_scroll);
}

void ModifyHeadIconWindow::scrollTo(const QPointF& origin)
{
    // The lower bound of 0 keeps the range valid, since std::clamp is undefined when its upper
    // limit is below its lower one. A 300 x 150 frame can scroll 150 sideways and not at all
    // vertically.
    const double maxX = std::max(0.0, m_ivSize.width() - kIvwh);
    const double maxY = std::max(0.0, m_ivSize.height() - kIvwh);
    m_scroll = QPointF(std::clamp(origin.x(), 0.0, maxX), std::clamp(origin.y(), 0.0, maxY));
    m_scView->update();
}

void ModifyHeadIconWindow::zoomIn()
{
    TrackManager::track(QStringLiteral("25_1_4"));
    // Rounding to tenths stops floating-point error from building up and brings a pinched scale
    // back to the grid: 1.234 becomes 1.334 and then 1.3.
    m_scale = std::min(kScaleMax, std::round((m_scale + kScaleStep) * 10) / 10);
    configIV(false);
}

void ModifyHeadIconWindow::zoomOut()
{
    TrackManager::track(QStringLiteral("25_1_5"));
    m_scale = std::max(kScaleMin, std::round((m_scale - kScaleStep) * 10) / 10);
    configIV(false);
}

// Adds the gesture's increment without rounding, so pinching stays smooth. It has no effect until
// a file has been chosen.
void ModifyHeadIconWindow::magnify(double delta)
{
    if (!m_canZoom) return;
    m_scale = std::clamp(m_scale + delta, kScaleMin, kScaleMax);
    configIV(false);
}

void ModifyHeadIconWindow::chooseImage()
{
    TrackManager::track(QStringLiteral("25_1_6"));
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    chooseFile(dialog.selectedFiles().constFirst());
}

void ModifyHeadIconWindow::chooseFile(const QString& path)
{
    QImage image;
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        // Applies the orientation stored in the file, so a rotated photo comes out upright and its
        // width and height are those the user sees.
        reader.setAutoTransform(true);
        // Refuses pictures too large to frame rather than decoding gigapixels.
        reader.setAllocationLimit(256);
        image = reader.read();
    }
    if (!image.isNull() && image.width() > 0 && image.height() > 0) {
        image.setDevicePixelRatio(1.0);
        setSelImg(image);
        // The scale has to be back at its minimum before configIV fits the new image. A 400 x 200
        // picture then gets a 300 x 150 frame scrolled to x = 75.
        defaultFraming();
        m_canZoom = true;
        configIV(true);
        sureBtnEnable(true);
        return;
    }
    // The fields are reset one by one here because defaultFraming would enable the zoom-in button,
    // and there is no image to zoom.
    sureBtnEnable(false);
    m_selImg = QImage();
    m_scale = kScaleMin;
    m_ivSize = QSizeF(kIvwh, kIvwh);
    m_scroll = QPointF();
    m_addBtn->setEnabled(false);
    m_subBtn->setEnabled(false);
    m_canZoom = false;
    m_scView->update();
}

// Renders at the screen's pixel density: a ratio of 2 gives 300 x 300 pixels for the 150-point
// square. The mask is a sibling of the crop area, not a child, so it is not drawn and the result
// is a full square.
QImage ModifyHeadIconWindow::cropImage() const
{
    const qreal dpr = std::max<qreal>(1.0, m_scView->devicePixelRatioF());
    QImage out(QSize(int(kIvwh * dpr), int(kIvwh * dpr)), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    m_scView->render(&out);
    return out;
}

void ModifyHeadIconWindow::sureAction()
{
    auto token = m_sureGuard.begin();
    if (!token) return;
    TrackManager::track(QStringLiteral("25_1_7"));
    NSView_SaveImg::showLoadingView(continerView);
    QBuffer buffer(&m_imageData);
    // The buffer writes into m_imageData from its start, so without the clear a shorter PNG could
    // leave the tail of an earlier one behind.
    m_imageData.clear();
    buffer.open(QIODevice::WriteOnly);
    cropImage().save(&buffer, "PNG", 100);
    // The window may be destroyed before the reply arrives; the QPointer is then null and the
    // reply goes unused.
    QPointer<ModifyHeadIconWindow> self(this);
    RequestCenter::reqUpdateAvatar(QString::fromLatin1(base64Lines(m_imageData)), [self, token](const LTResponse& r) mutable {
        token.finish();
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self->continerView);
        if (r.success()) {
            const QString avatar = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("avatar"));
            // Model and stored setting are changed before the notification is posted, so an
            // observer that reads either one finds the new avatar.
            if (const auto& vip = LTPublicData::sharedData().vipInfoMo) vip->avatar = avatar;
            NSUserDefaults_LT::lt_setObj(avatar, QStringLiteral("avatar"));
            NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_HeadIcon);
            self->hideAction();
            return;
        }
        if (!LTResponse::isSilentCode(r.code())) showTip(self->continerView, r.message());
    });
}

// Remembers the wanted state apart from the busy state, so the end of a request or a theme change
// can restore the button.
void ModifyHeadIconWindow::sureBtnEnable(bool enable)
{
    m_sureEnabled = enable;
    styleSure(m_sureBtn, enable && !m_sureGuard.busy());
}

bool ModifyHeadIconWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_scView) return BaseWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The area is widened by one point at the right and bottom, so a press exactly on those
        // edges still starts a drag.
        m_canDragIV = !m_selImg.isNull() && QRectF(m_scView->rect()).adjusted(0, 0, 1, 1).contains(e->position());
        if (m_canDragIV) m_lastPoint = e->globalPosition();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_canDragIV && !m_selImg.isNull() && (e->buttons() & Qt::LeftButton)) {
            // The pointer's movement is subtracted because the image follows the pointer: 20
            // points to the right take a scroll of 75 to 55. The last point advances even when
            // scrollTo clamps, so reversing the direction moves the image at once.
            scrollTo(m_scroll - (e->globalPosition() - m_lastPoint));
            m_lastPoint = e->globalPosition();
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        m_canDragIV = false;
        return true;
    }
    return BaseWindow::eventFilter(watched, event);
}

// Zoom gestures are consumed here even when magnify ignores them; other gestures go on to the base
// class.
bool ModifyHeadIconWindow::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* g = static_cast<QNativeGestureEvent*>(event);
        if (g->gestureType() == Qt::ZoomNativeGesture) {
            magnify(g->value());
            return true;
        }
    }
    return BaseWindow::event(event);
}

void ModifyHeadIconWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_1_34"));
    m_cancelBtn->setText(lsk("LSK_5_108"));
    m_sureBtn->setText(lsk("LSK_5_101"));
    NSView_SaveImg::hideMouseTip();
}

void ModifyHeadIconWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    const bool day = t.isDay();
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    m_ivMask->setImage(Resources::image(day ? QStringLiteral("iv_mask_c") : QStringLiteral("b_iv_mask_c"), 2.0));
    m_addBtn->setIcon(QIcon(QPixmap::fromImage(Resources::image(day ? QStringLiteral("P_ZoomIn") : QStringLiteral("B_P_ZoomIn"), 2.0))));
    m_subBtn->setIcon(QIcon(QPixmap::fromImage(Resources::image(day ? QStringLiteral("P_ZoomOut") : QStringLiteral("B_P_ZoomOut"), 2.0))));
    styleCancel(m_cancelBtn);
    styleSure(m_sureBtn, m_sureEnabled && !m_sureGuard.busy());
    m_scView->update();
}
