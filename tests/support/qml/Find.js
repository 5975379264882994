.pragma library

// The first item below `item` (depth first) with the given objectName.
function childByName(item, name) {
    for (let i = 0; i < item.children.length; i++) {
        if (item.children[i].objectName === name)
            return item.children[i]
        const inner = childByName(item.children[i], name)
        if (inner)
            return inner
    }
    return null
}
