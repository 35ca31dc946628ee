// The setup tables of the settings database ("KVSETUP", "KVSETUP2", one row each) and the load
// and save of the settings through them.
#pragma once

#include "core/store/setup_store.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Table name of a setup table, empty for a value outside the four.
String SetupTabellenName(Integer was);
// Record size of a setup table, 0 for a value outside the four.
Integer SetupRecordGroesse(Integer was);

// Access to the rows of the setup tables. Failures raise Exception.
class ISetupTabellen {
public:
    virtual ~ISetupTabellen() = default;
    // The record image of the table's first row; false when the table has no row.
    virtual bool LiesZeile(enumSetup was, std::vector<Byte>& bild) = 0;
    // Writes the rows in one transaction: a table without a row gets it added, otherwise its first
    // row is replaced. When any write fails nothing is changed and Exception is raised.
    virtual void SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) = 0;
};

// Opens the setup tables of the settings database; filled by the module tables.setup. Without it (or when it gives
// none) the load and save report that the settings database is not open.
std::function<std::unique_ptr<ISetupTabellen>()>& SetupTabellenOeffnen();

// The record image a table without its extended row starts with: all zero but for the
// call-sign search sending, which a new record keeps off (a stored 0 reads as on).
std::vector<Byte> NeuerZusatzsatz();
// Loads the settings from the setup tables; an empty table gets its all-zero row first. Never
// raises; failures go to the protocol.
void LeseSetups();
// Saves the settings into the setup tables (read-modify-write of both rows, written in one
// transaction). A failure is logged and shown; the stored rows then stay as they were.
void SchreibeSetups(bool LayoutBehalten, bool MitFensterfarben);
// Registers LeseSetups as the loader that ToSetups.InitSetupAllg runs.
void SetupStoreRegistrieren();
