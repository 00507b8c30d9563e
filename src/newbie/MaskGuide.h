#pragma once
#include "ui/LTSubBase.h"

#include <QFont>
#include <QString>

class LTBaseIV;
class QLabel;
class QPushButton;
struct Notification;

// The registry of coach marks: every one-time hint has a guide type, and whether the user has seen
// or dismissed it is a per-user flag in the defaults store.
//
// An instance is the step view: a dimmed bubble with an arrow, a text and one button, laid out for
// one guide type (placements of the fixed guides 0 to 11 and 30, and the four steps of the guided
// first order). Nothing opens it but showType, which leaves it outside any window.
class MaskGuide final : public LTSubBase {
    Q_OBJECT
public:
    // The defaults key of the type's shown flag: a fixed name for the types 0 to 9, else
    // "MaskGuideType_<type>"; then "_" and the user id.
    static QString keyWithType(quint64 type);
    // Whether the guide may still be shown: true while nobody is logged in, else exactly when the
    // type's flag is not set.
    static bool notShow(quint64 type);
    // After a registration: the new-user guides (0 to 9, 30, 21 to 25) come again for this user.
    static void clearLocFlag();
    // Creates a step view of the type and shows it; the caller places it.
    static MaskGuide* showType(quint64 type, QWidget* parent = nullptr);

    explicit MaskGuide(QWidget* parent = nullptr);
    MaskGuide(quint64 type, QWidget* parent);
    ~MaskGuide() override;

    quint64 typ() const { return m_typ; }
    void setTyp(quint64 type);
    bool showing() const { return m_showing; }
    uint arrowType() const { return m_arrowType; }
    const QString& labText() const { return m_labText; }

    void show();
    void shut();
    bool step4Type() const { return m_typ >= 1 && m_typ <= 4; }
    bool checkRightHide() const;
    QString getUDKey() const { return keyWithType(m_typ); }
    void resize();
    void changeLanguage() override;
    // Shows the guide again for its owner: clears the flag and posts the type's notification.
    void changeLanguage1();
    void noKeyShow();
    void showInKeyWindow();

    LTSubBase* maskView() const { return m_maskView; }
    LTBaseIV* arrowIV() const { return m_arrowIV; }
    QLabel* lab() const { return m_lab; }
    QPushButton* btn() const { return m_btn; }

private:
    void createView();
    void setArrowType(uint arrowType);
    void configArrXY();
    void configStep4(quint64 type);
    void logout();
    void hideMask(const Notification& n);

    QFont m_labFont;
    double m_bgw = 173, m_mar = 12, m_btny = 6, m_btnh = 24, m_btnw = 149;
    double m_arrw = 9, m_arrh = 23, m_arrx = 0, m_arry = 0;
    double m_bgx = 0, m_bgy = 0, m_bgh = 0;
    double m_cvx = 0, m_cvy = 0;
    bool m_cvyNeedSubVH = false, m_cvyNeedSubVH_2 = false;
    double m_cvw_add = 0, m_cvh_add = 0;
    QString m_imgName;
    double m_centerX = 0;
    bool m_showing = false;
    quint64 m_typ = 0;
    LTSubBase* m_maskView = nullptr;
    LTBaseIV* m_arrowIV = nullptr;
    QLabel* m_lab = nullptr;
    QPushButton* m_btn = nullptr;
    uint m_arrowType = 0;
    QString m_labText;
};
