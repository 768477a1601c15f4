#pragma once

// An empty class that nothing creates or names; kept so that every class of the
// system has its place.
class GlobalVariables { };
