import QtQuick

// The brightness fields' notation in a German system locale, whose decimal
// separator is the comma and whose grouping character is the point.
HdrNotationCase {
    expectedLocale: "de_DE"
}
