#pragma once
#include "ui/LTBaseView.h"

#include <QImage>
#include <QSizeF>
#include <functional>

class LTBaseIV;
class LTPushButton;
class WQLabel;

// A row-sized button of the settings side list: a left icon, a title and a right state icon.
class WQIconTitleView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WQIconTitleView(const QRectF& frame, QWidget* parent = nullptr);

    QImage leftIconImg;
    QString title;
    QImage rightNorImg;
    QImage rightSelImg;
    bool isSelect = false;
    bool isOnlySelect = true;
    std::function<void()> tapAction;
    LTBaseIV* leftIconImgView = nullptr;
    LTBaseIV* rightIconImgView = nullptr;
    WQLabel* centerLab = nullptr;
    LTPushButton* bgBtn = nullptr;
    QSizeF leftImgSize;
    QSizeF rightImgSize;

    void setLeftIconImg(const QImage& image);
    void setRightNorImg(const QImage& image);
    void setRightSelImg(const QImage& image);
    void setIsSelect(bool select);
    void setTitle(const QString& text);
    void configLeftIcon();
    void configRightIcon();
    void configCenterLab();
    void tapViewAction();
    void changeThemeColor() override;
};
