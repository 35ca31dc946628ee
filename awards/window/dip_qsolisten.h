// The six QSO lists of an opened evaluation in the award window (TFilterDipForm): opening and
// leaving the evaluation, the lists' controllers, titles, counts, marks and cell colours, the
// page change, the button rows and popups of the lists, the moves of QSOs from list to list with
// their dates, the deletion from a list, the export and the print. The window owns one object of
// this class for its lifetime. Everything runs on the UI thread.
#pragma once

#include "foundation/qkstring.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"

#include <array>
#include <memory>

class TDBGrid;
class TFDQuery;
class TDatenQSOBrowCtrl;
class TdbProject;
class TDipAuswahlLauf;
class TFilterDipForm;
class TLabel;
class TPageControl;
class TPopupMenu;
class TqkBitBtn;
class TqkBrow;

// The lists by index: 0 whole log, 1 preselection, 2 selection, 3 submitted, 4 confirmed,
// 5 blocked.
enum { kDipGesamt, kDipVorauswahl, kDipAuswahl, kDipEingereicht, kDipBestaetigt, kDipGesperrt, kDipListen };

// The table kind of a list (eLbFiGesamt ... eLbFiGesperrt).
enumLbWas DipListenArt(Integer liste);
// The list's counter of the evaluation (none for the whole log: -1).
Integer DipListenZaehler(const TdbProject& auswertung, Integer liste);

class TDipQSOListen {
public:
    explicit TDipQSOListen(TFilterDipForm& f);
    ~TDipQSOListen();
    TDipQSOListen(const TDipQSOListen&) = delete;
    TDipQSOListen& operator=(const TDipQSOListen&) = delete;

    // "QSO auflisten": opens the evaluation of the evaluation list's current row.
    void OeffneAuswertung();
    // The close buttons of the lists: leaves the evaluation (summary, counts stored).
    void btnLogGesamtEndeKv3Click();
    // The page change of the lists: marks cleared, the list filled on its first show.
    void ListeGewechselt();
    void ListeAusgeben(Integer liste, bool exportieren);
    void ExportiereListe(Integer liste);
    void DruckeLogListe(Integer liste);

    // Toggles the mark of the list's current QSO.
    void MarkiereQSO(Integer liste);
    // The twelve "markiert" labels from the marks table.
    void ZeigeMarkiert();
    // The entry-count labels of the lists from the counters (the whole log: the logbook's count).
    void ZeigeAnzahl(Integer liste);
    Integer Markiert();
    // "Ändern": the list's current QSO in the small QSO entry; a saved change comes back into
    // the list table with its three list dates.
    void AendereListenQSO(Integer liste);

    // Moves the marked QSOs of the source list (or its current QSO) into the target list; a copy
    // from the whole log. With frage, marks are moved only after "Selektierte Datensätze
    // kopieren?".
    void VerschiebeQSOs(Integer von, Integer nach, bool frage);
    // "Löschen" of the five lists.
    void LoescheListenQSOs(Integer liste);
    // "History" of the submitted, confirmed and blocked lists: the list dates of the current QSO
    // in the three-date dialog (the submission date and the list's own date editable).
    void ZeigeListenDaten(Integer liste);
    // "Zusammenfassung" of the lists: the evaluation's summary with the marks of the list on
    // show, in the report dialog.
    void ZeigeZusammenfassung();

    bool Offen() const { return offen_; }
    TDatenQSOBrowCtrl* Ctrl(Integer liste) const { return ctrl_[liste].get(); }
    TqkBrow* Brow(Integer liste) const;

    // The date memory of the window: the date last given for the submitted, confirmed and
    // blocked list and whether it is taken without asking.
    std::array<String, 3> Datum;
    std::array<bool, 3> KeineFrage{};
    // The entry-count labels of the lists and the move popups (whole log, preselection,
    // selection, submitted).
    std::array<TLabel*, kDipListen> Anzahl{};
    std::array<TPopupMenu*, kDipListen> Popup{};
    std::array<TPopupMenu*, 4> PopupKopieren{};
    std::array<TqkBitBtn*, kDipListen> Ende{}, Kopieren{}, ZF{};
    // The stop button of the evaluation tab, shown in the start button's place while the lists
    // of an evaluation are bound; a click only swaps the two back.
    TqkBitBtn* Stopp = nullptr;
    // start: the start button shown and the stop button hidden, else the other way round.
    void ZeigeStart(bool start);
    // The background of a list's tab: the caption colour when active, else white for a list
    // that holds QSOs (the whole log always) and button face for an empty one.
    TColor ReiterFarbe(Integer liste, bool aktiv) const;
    // The selection run of the selection panel.
    std::unique_ptr<TDipAuswahlLauf> Lauf;

private:
    enum class TSchritt { Weiter, Abbruch };
    TSchritt VerschiebeEinQSO(Integer von, Integer nach, bool inSchleife);
    void Verbinde(Integer liste);
    void BaueKnoepfe();
    Integer SortList2Key(Integer liste, Integer i, TKeyStr& l, TKeyStr& h);
    void BerechneMarkierung(Integer liste, TFDQuery* ds);
    void ZeichneReiter(TPageControl* c, Integer tab, const TRect& r, bool aktiv);
    // The cell painter of the list's data grid and the row colours of its list layouts (marks,
    // the whole log's list colours).
    void ZeichneZellen(Integer liste);

    TFilterDipForm& f_;
    std::array<std::unique_ptr<TDatenQSOBrowCtrl>, kDipListen> ctrl_;
    bool offen_ = false;
    std::array<TDBGrid*, kDipListen> gitter_{};
};
