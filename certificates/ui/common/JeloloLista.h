// The check list of the certificate forms that list relationships: the lines
// with their check boxes, the position label ("<n>/<count> tétel"), the
// type-ahead search with its two labels, and the remembered position that a
// reload restores. Esc without a search closes the form; Enter without a
// search runs `enterUres` when set.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "core/lists/ListaKereses.h"

class QDialog;
class QHBoxLayout;
class QLabel;
class QListWidget;

class TJeloloLista : public QObject {
    Q_OBJECT
  public:
    explicit TJeloloLista(QDialog* form);

    QListWidget* JVlista;
    QLabel* JVlabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    std::function<void()> enterUres;

    // New lines, unchecked; the remembered position becomes current again.
    void feltoltes(const std::vector<std::string>& sorok);
    std::vector<std::string> sorok() const;
    std::vector<bool> jelek() const;
    void jelekBeallitas(const std::vector<bool>& jelek);
    std::vector<std::string> jeloltSorok() const;
    void mindet(bool jelolt);
    // The current line; -1 with none.
    int aktualis() const;
    // Closing the form: the search text and the position are forgotten.
    void alaphelyzet();
    void cimkek();
    // The row under the list: the search labels 32 pixels apart, the
    // position label at the right.
    QHBoxLayout* keresoSor() const;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void pozicio();

    QDialog* form_;
    int pozi_ = -1;
    lbx::TipusKereses kereso_;
};
