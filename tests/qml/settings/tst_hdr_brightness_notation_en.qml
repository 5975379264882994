import QtQuick

// The brightness fields' notation in an English system locale.
HdrNotationCase {
    expectedLocale: "en_US"
}
