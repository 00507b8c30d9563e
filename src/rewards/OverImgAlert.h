#pragma once
#include "ui/BaseWindow.h"

#include <functional>

class LTBaseIV;
class LTPushButton;
class LTSubBase;
class WQLabel;

// A notice sheet over the main window: a picture across the top edge of a rounded card, a close
// button, a title, a message and one action button. The caller passes texts ready to show.
class OverImgAlert final : public BaseWindow {
    Q_OBJECT
public:
    explicit OverImgAlert(const QRectF& contentRect);

    static void alertTitle(const QString& title, const QString& message, const QString& btnTitle, const QString& imgName,
                           const QString& imgName_b, std::function<void()> btnBlock, std::function<void()> shutBlock);
    static OverImgAlert* getTipWindow();
    static void shutWindow();

    QString tit, msg, btnTit, imgName, imgName_b;
    std::function<void()> btnBlock;
    std::function<void()> shutBlock;
    bool empty_tit = true;
    bool empty_msg = true;

    void configMO();
    void configText();
    void closeAction() override;
    void sureAction_();
    void showSheetAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    LTSubBase* cv() const { return m_cv; }
    LTBaseIV* topIV() const { return m_topIV; }
    WQLabel* titLab() const { return m_titLab; }
    WQLabel* msgLab() const { return m_msgLab; }
    LTPushButton* sureBtn() const { return m_sureBtn; }
    LTPushButton* shutBtn() const { return m_shutBtn; }

private:
    void createSubs();
    void configConstraints();

    double m_vw = 0, m_cvx = 30, m_cvw = 0;
    LTSubBase* m_cv = nullptr;
    LTPushButton* m_shutBtn = nullptr;
    LTBaseIV* m_topIV = nullptr;
    WQLabel* m_titLab = nullptr;
    WQLabel* m_msgLab = nullptr;
    LTPushButton* m_sureBtn = nullptr;
};
