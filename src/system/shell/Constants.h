/*
 * Holds fixed strings as inline constants, so that source files including them share one
 * definition of each.
 */
#pragma once

// The five values that never change.
inline constexpr const char* DATABASE_FILE_NAME = "_settings.db";
inline constexpr const char* DATABASE_RESOURCE_NAME = "pref";
inline constexpr const char* DATABASE_RESOURCE_TYPE = "db";
inline constexpr const char* tableTitle = "Quorvale";
inline constexpr const char* CellIdentifier = "Cell";
