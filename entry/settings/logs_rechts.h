// TLogsControlRechtsCtrl: the side panel of the windows that show QSO lists: the list's columns
// and their order, country names and flags, colours and font (through an embedded lists panel),
// how numbers, zeros, empty times and dates are written, the date limit of date-sorted lists, the
// frequency decimals, paging buttons, the cell magnifier and, for some lists, further options.
// Columns are stored per logbook and list kind through the column choice (TLogSpaltenAuswahlCtrl).
#pragma once

#include "entry/settings/listen_rechts.h"
#include "tables/projects/project_base.h"
#include "entry/settings/spalten_auswahl.h"

#include <functional>
#include <memory>

struct TLogRechtsIDRec {
    Integer ID_Checklistbox_Profi = 0;
};

struct TLogsRechtsRec {
    bool DBListe_HintLabel_geaendert = false, DBListe_HintLabel_b = false, Liste_SeiteHochrunter_b = false;
    bool letzteSucheBegriffe_b = false, letzteSucheSpeichern_b = false, FlaggenList_b = false;
    bool eLEListesofortaktualisieren_b = false, eLEListeleer_b = false;
    Integer cSortDatumVierteljahr_i = 0;
    bool ecallfett_b = false, ezahlrechts_b = false;
    bool cmitnull_geaendert = false, cmitnull_b = false, cDatumESC_b = false;
    bool cnullzeit_geaendert = false, cnullzeit_b = false;
    bool dxcclandname_b = false, schalterdnlog_b = false, calleingabe_sortdxcc_b = false;
    TLogSpaltenAuswahlCtrlRec spaltenrec, origspaltenrec;
    bool origspaltenrecda = false;
    String spaltenlinks_s, spaltenrechts_s, varprofi_s;
    bool AnzNachkomma_geaendert = false;
    String AnzNachkomma_s;
};

class TLogsControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    using TAktualisieren = std::function<void(bool mitspalten, bool mitupdate)>;
    TLogsControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, TdbProject* dbProjectFest, enumShowLogWas eShowLogWas,
                           TAktualisieren aktualisierenproc, Integer browID, TPanel* OwnerHauptPanel,
                           bool MitSpaltenColor);
    ~TLogsControlRechtsCtrl() override;

    // Re-points the panel to another logbook and list kind; the restore copy of the columns is
    // taken anew at the next description.
    void reinit(TdbProject* dbProjectFest, enumShowLogWas eshowlogwas);

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    void SpaltenStandardClick(TObject* Sender);
    void SpaltenZuruecksetzenClick(TObject* Sender);

    TLogsRechtsRec RechtsRec;
    std::unique_ptr<TLogSpaltenAuswahlCtrl> SpaltenCtrl;
    enumShowLogWas eShowLogWas;
    TdbProject* dbProjectFest;
    TAktualisieren LogRechtsAktualisierenproc;
    std::unique_ptr<TListenControlRechtsCtrl> ListenControlRechtsCtrl;
    String altspalten;
    bool altdxcclandname = false, altflaggen = false;
    Integer BrowID;
    String sc_ecallfett, sc_ezahlrechts, sc_cmitnull, sc_cnullzeit, sc_cDatumESC, sc_schalterdnlog,
        sc_eLEListesofortaktualisieren, sc_eLEListeleer, sc_sortdxcc;
    bool AktualisiereMitUpdate = false;
    TLogRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TLogsControlRechtsCtrl"; }

private:
    void MeldeLogAenderung();
    void LeseSpalten();
    void Freigeben(TLogSpaltenAuswahlCtrlRec& R);
    // The items of the writing list for this list: caption and flag.
    std::vector<std::pair<String, bool*>> Schreibweisen();
};
