#pragma once
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPainter;

// The client's image view: shows one image by its scaling rule, centred. Clicks pass to the parent.
class LTBaseIV : public QWidget {
    Q_OBJECT
public:
    // The platform's scaling codes.
    enum Scaling { ScaleProportionallyDown = 0, ScaleAxesIndependently = 1, ScaleNone = 2, ScaleProportionallyUpOrDown = 3 };

    explicit LTBaseIV(QWidget* parent = nullptr);

    static constexpr bool isFlipped() { return true; }

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    void setImageScaling(int scaling);
    int imageScaling() const { return m_scaling; }
    // Where the image is drawn, in the view's coordinates; empty without an image.
    QRectF imageRect() const;
    // Draws the image as the view shows it, with the painter in the view's coordinates.
    void paintImage(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_scaling = ScaleProportionallyDown;
    // The image scaled for the last drawn rectangle, so repaints only blit.
    QPixmap m_cache;
    QRectF m_cacheRect;
    qreal m_cacheDpr = 0;
};
