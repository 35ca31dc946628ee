// TLogeingabe_LogFkt: the function object behind the entry's log pane. It decides the rows' look
// through the QSO list controller, remembers sort order and column widths in the logbook, and
// carries out the row commands: change, delete, QSL received or sent, copy for e-mail, export and
// the training-log print.
#pragma once

#include "entry/panes/logpane_hooks.h"
#include "tables/qso/qso_typen.h"

#include <functional>

class TLogEingabeAM;
class TLogeingam_LogForm;
class TqkBrow;

// The log pane's delete of one QSO without asking: the QSO leaves the logbook, then the
// statistics counters and goes to the web delete queue. False when it could not be deleted.
bool LoescheLogQSO(TLogEingabeAM* owner, TdbQSO& q);
// The same for a QSO of table kind `was` of logbook p (the log tab's delete). UI thread.
bool LoescheLogQSO(TdbProject* p, enumLbWas was, TdbQSO& q);

class TLogeingabe_LogFkt : public ILogPaneFkt {
public:
    TLogeingabe_LogFkt(TLogeingam_LogForm& form, TLogEingabeAM* owner) : LogOwner(form), LEOwner(owner) {}

    void BuildRow(RowRec& RR) override;
    void SetHeaderFooter() override;
    void InitSortList() override;
    Integer SortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    Integer Key2SortList() override { return QSOBrowCtrl ? QSOBrowCtrl->DoBrowKey2SortList() : 0; }
    Integer ColWidths(Integer i) override;
    TKeyStr SuchFeld2KeyStr() override;
    void Internselect() override;
    void AendernLog(TdbQSO* dbQSO, TObject* Sender) override;
    void LoeschenLog() override;
    void Eingang(Integer tag) override;
    void KopierenfuerEMail(TdbQSO* dbQSO) override;
    void SucheLog() override;
    void SetupLog() override;
    void ADIFExportLog(Integer wohin) override;
    void DNLogDruckenLog() override;

    // One line of "Kopieren für Email": call (14), date, time, mode (10), frequency, RST sent.
    static String EMailZeile(TdbQSO& q);

    TLogeingam_LogForm& LogOwner;
    TLogEingabeAM* LEOwner;

private:
    TqkBrow* Brow() const;
    bool EinQSL(TdbQSO& q, Integer tag, bool fragen);
};
