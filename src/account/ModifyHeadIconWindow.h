#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>

class LTBaseIV;
class QPushButton;

// Changes the profile picture: the user picks an image file, zooms (1.0 to 3.0) and pans it in a
// 150-point square under a round mask, and confirms; what the square shows is rendered to a PNG,
// uploaded Base64-encoded, stored as the new avatar and announced with NFCK_ChangeSuccess_HeadIcon.
class ModifyHeadIconWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit ModifyHeadIconWindow(const QRectF& contentRect);

    static constexpr double kScaleMin = 1.0;
    static constexpr double kScaleMax = 3.0;
    static constexpr double kScaleStep = 0.1;
    static constexpr double kIvwh = 150;

    static ModifyHeadIconWindow* showWindow();
    static void shutWindow();
    static ModifyHeadIconWindow* shownWindow();

    // The shown size of an image of `image` size at `scale`: the shorter side fills the square,
    // then both grow with the scale, neither below the square.
    static QSizeF fittedSize(const QSizeF& image, double scale);
    // Base64 with a carriage return and line feed after every 64 characters.
    static QByteArray base64Lines(const QByteArray& data);

    void showAction() override;
    void hideAction() override;
    void zoomIn();
    void zoomOut();
    void magnify(double delta);
    // Loads the chosen file as the image being framed; a folder or a file that is no usable image
    // empties the crop area and disables confirm.
    void chooseFile(const QString& path);
    void chooseImage();
    void sureAction();
    void configIV(bool center);
    // The crop area's scroll position, clamped to the shown image.
    void scrollTo(const QPointF& origin);

    double scale() const { return m_scale; }
    bool canZoom() const { return m_canZoom; }
    QSizeF imageFrame() const { return m_ivSize; }
    QPointF scrollPosition() const { return m_scroll; }
    const QImage& selImg() const { return m_selImg; }
    const QByteArray& imageData() const { return m_imageData; }
    QWidget* scView() const { return m_scView; }
    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* subBtn() const { return m_subBtn; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    // The picture of the crop area as it is uploaded.
    QImage cropImage() const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void defaultFraming();
    void sureBtnEnable(bool enable);
    void setSelImg(const QImage& image);

    double m_cvw = 0;
    double m_scale = 1.0;
    bool m_canZoom = false;
    bool m_canDragIV = false;
    bool m_sureEnabled = false;
    QPointF m_lastPoint;
    QImage m_selImg;
    QByteArray m_imageData;
    QSizeF m_ivSize{kIvwh, kIvwh};
    QPointF m_scroll;
    QWidget* m_scView = nullptr;
    LTBaseIV* m_ivMask = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_subBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_sureBtn = nullptr;
    BusyGuard m_sureGuard;
    ReplyGuard m_avatarGuard;
};
