// TDiplomControlRechtsCtrl: the right-hand panel of the award window. For the QSO lists of an
// evaluation it shows the log settings of the list shown with its export and print switches; for
// the pages "Diplome", "Filter" and "Auswertungen" the list settings with one extra function per
// page; always the help switch of the page. UI thread, as all operations.
#pragma once

#include "awards/window/filter_dip_teile.h"
#include "core/facade/controllers.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <functional>
#include <memory>

class TListenControlRechtsCtrl;
class TLogsControlRechtsCtrl;

class TDiplomControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    using TLogRechtsAktualisierenproc = std::function<void(bool mitspalten, bool mitupdate)>;
    using TListeRechtsAktualisierenproc = std::function<void()>;

    // Owner: the award window; the two procedures refresh its six QSO lists and its three award lists.
    TDiplomControlRechtsCtrl(TqkForm* Owner, TLogRechtsAktualisierenproc Aktualisierelogs,
                             TListeRechtsAktualisierenproc AktualisiereListen);
    ~TDiplomControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    // The log kind, switch texts and help context of a page.
    static enumShowLogWas LogArt(enumFilterDipSeite s);
    static Integer HilfeKontext(enumFilterDipSeite s);

    std::unique_ptr<TListenControlRechtsCtrl> ListenControlRechtsCtrl;
    std::unique_ptr<TLogsControlRechtsCtrl> LogsControlRechtsCtrl;
    TLogRechtsAktualisierenproc LogRechtsAktualisierenproc;

protected:
    String KlassenName() const override { return u"TDiplomControlRechtsCtrl"; }

private:
    IFilterDipForm* Fenster() const;
    void Export(TObject* Sender);
    void Druck(TObject* Sender);
    void DiplomeEinlesen(TObject* Sender);
    void Hilfe(TObject* Sender);
};

// The address of the program's help pages; the page names of the panel follow it.
inline constexpr const char16_t* kDiplomHilfeAdresse = u"https://korvane.example/hilfe/";
