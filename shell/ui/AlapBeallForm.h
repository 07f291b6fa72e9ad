// The basic-settings form ("Alapbeállítások"): the controls of the company
// year's basic settings, the three print settings, the update server and the
// automatic update search. The rules live in shell/settings/AlapBeallitas.h.
#pragma once

#include <QDialog>

#include "shell/settings/AlapBeallitas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TAlapBeallForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAlapBeallForm(QWidget* parent = nullptr);

    QComboBox *CBadomod, *CBfizunmod, *CBkifmod, *CBkif_nev, *CBmidomod, *CBMKkieso;
    QComboBox *CBnettohoz8505, *CBszabkorrkiir, *CBspecbeall, *CBtanKIVA, *CBbsz44;
    QComboBox *CBbetutipus, *CBserver;
    QLineEdit *EKIVAkezd, *EKIVAvege, *ETEAOR, *ECegnev, *EBSZemeltNap, *EBSZemeltSzaz;
    QLineEdit *EPDFnyomt, *EPDFvarakozik, *EBalMargo, *EFentMargo, *EMaxsor;
    QCheckBox *CBkombi, *CBkifizetohely, *CBlap0901, *CBcsalkedvftra, *CBbesor, *CBunnepKiiras;
    QCheckBox *CBeves, *CBnetto, *CBcafszja, *CBhelyNyomt, *CBtenylegesSzocho;
    QCheckBox *CBKeretFizUnTiltas, *CBtanmido, *CBkulszolgegyben, *CBbontasTiltasa;
    QCheckBox *CBalairtilt, *CBmkTaj, *CBmegb_ido, *CBMKautomataElsz, *CBJ12206auto;
    QCheckBox *CBSzocKedv122re, *CBnemalap126, *CBintFriss;
    QLabel *LKIVAidoszak, *LKIVAvege, *LCegnev, *Lbsz44, *LMKkieso;
    QPushButton *PDFnyomtGomb, *RogzitesGomb, *MegseGomb;

    void FormActivate();
    void RogzitesGombClick();
    void PDFnyomtGombClick();

    // The controls as the logic reads them, and back.
    lbx::AlapBeallAdatok adatok() const;
    void kitolt(const lbx::AlapBeallAdatok& a);

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void fuggosegek();
    void kilepes(bool (*ellenorzes)(lbx::AlapBeallAdatok&));
    bool ellenorzesFolyik_ = false;
};
