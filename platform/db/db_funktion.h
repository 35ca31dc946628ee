// Scalar SQL functions of the program on a connection, beside UCASE (ucase.cpp), which every
// connection offers by itself.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TFDConnection;

// A scalar SQL function on texts: its arguments as UTF-8 texts (a number as SQLite writes it;
// NULL as nullopt), its result written into out as UTF-8 (answer false: the result is NULL). It
// runs on the thread that runs the statement using it (the connection's thread), once per row, so
// it works on the texts as they are; an exception it raises fails that statement with the
// exception's message.
using TFDSQLTextFunktion =
    std::function<bool(std::span<const std::optional<std::string_view>> args, std::string& out)>;

// Offers the function name with nArgs arguments (at most 8) on connection c, now (when it is
// connected) and after every reopen, until c is destroyed. A name already offered on c with that
// count keeps its first function and the call does nothing. Raises EFDDBEngineException when
// SQLite refuses it. Called on the connection's thread.
void RegisterSQLTextFunction(TFDConnection& c, const String& name, int nArgs, TFDSQLTextFunktion f);
