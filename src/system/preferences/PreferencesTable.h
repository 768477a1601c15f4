#pragma once

// The statement that creates the preferences table: `pref`, seven text columns in
// this order. It needs nothing but a C compiler, so that the template maker
// (tools/prefdb) and the tests make their tables with the program's own statement.
namespace preferences {

inline constexpr const char* createTableStatement
    = "CREATE TABLE pref ('play' CHAR(1), 'cplay' CHAR(1), 'auto' CHAR(1), 'seconds' CHAR(2), "
      "'minutes' CHAR(3), 'webviewer' CHAR(1), 'delay' CHAR(4))";

} // namespace preferences
