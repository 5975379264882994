import QtQuick
import StreamingPreferences 1.0
import "theme"

// A small picture of one screen-combination mode: how the host arranges its
// displays when a stream starts. Drawn whole from modeValue, selected and
// the size at every paint, so no picture depends on an earlier one.
Canvas {
    id: preview

    property int modeValue: StreamingPreferences.SCM_FOLLOW_HOST
    // Whether the tile holding the picture shows the current mode; it changes
    // only the fill of the highlighted display.
    property bool selected: false

    antialiasing: true

    onModeValueChanged: requestPaint()
    onSelectedChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    // A display with its stand bar centred 5 px below it.
    function drawDisplay(ctx: var, x: real, y: real, width: real, height: real, fill: var, stroke: var) {
        ctx.fillStyle = fill
        ctx.fillRect(x, y, width, height)
        ctx.strokeStyle = stroke
        ctx.lineWidth = 2
        ctx.beginPath()
        ctx.rect(x, y, width, height)
        ctx.stroke()
        ctx.fillStyle = stroke
        ctx.fillRect(x + 0.32 * width, y + height + 5, 0.36 * width, 3)
    }

    function drawConnection(ctx: var, fromX: real, toX: real, y: real, color: var) {
        ctx.strokeStyle = color
        ctx.lineWidth = 2
        ctx.beginPath()
        ctx.moveTo(fromX, y)
        ctx.lineTo(toX, y)
        ctx.stroke()
    }

    function drawArrow(ctx: var, fromX: real, toX: real, y: real, color: var) {
        drawConnection(ctx, fromX, toX, y, color)
        ctx.beginPath()
        ctx.moveTo(toX, y)
        ctx.lineTo(toX - 7, y - 5)
        ctx.moveTo(toX, y)
        ctx.lineTo(toX - 7, y + 5)
        ctx.stroke()
    }

    function drawPrimaryBadge(ctx: var, x: real, y: real, color: var) {
        ctx.fillStyle = color
        ctx.beginPath()
        ctx.arc(x, y, 6, 0, 2 * Math.PI)
        ctx.fill()
        ctx.fillStyle = Theme.ink
        ctx.beginPath()
        ctx.arc(x, y, 2, 0, 2 * Math.PI)
        ctx.fill()
    }

    function drawPause(ctx: var, x: real, y: real, color: var) {
        ctx.fillStyle = color
        ctx.fillRect(x - 7, y - 9, 5, 18)
        ctx.fillRect(x + 2, y - 9, 5, 18)
    }

    function drawGear(ctx: var, x: real, y: real, color: var) {
        const r = 7
        ctx.strokeStyle = color
        ctx.lineWidth = 2
        ctx.beginPath()
        ctx.arc(x, y, 0.55 * r, 0, 2 * Math.PI)
        ctx.stroke()
        for (let i = 0; i < 8; i++) {
            const angle = 2 * Math.PI * i / 8
            ctx.beginPath()
            ctx.moveTo(x + 0.72 * r * Math.cos(angle), y + 0.72 * r * Math.sin(angle))
            ctx.lineTo(x + r * Math.cos(angle), y + r * Math.sin(angle))
            ctx.stroke()
        }
    }

    function drawDisabledSlash(ctx: var, x: real, y: real, width: real, height: real, color: var) {
        ctx.strokeStyle = color
        ctx.lineWidth = 2
        ctx.beginPath()
        ctx.moveTo(x + 4, y + height - 4)
        ctx.lineTo(x + width - 4, y + 4)
        ctx.stroke()
    }

    onPaint: {
        const ctx = getContext("2d")
        const w = width
        const h = height
        ctx.clearRect(0, 0, w, h)

        const activeFill = selected ? Theme.accent : Theme.accentDim
        const activeStroke = Theme.accentStrong
        const idleFill = Qt.rgba(0.93, 0.94, 0.92, 0.12)
        const idleStroke = Qt.rgba(0.93, 0.94, 0.92, 0.58)
        const mutedStroke = Qt.rgba(0.93, 0.94, 0.92, 0.30)

        const screenWidth = 0.36 * w
        const screenHeight = 0.44 * h
        const screenY = 0.20 * h
        const leftX = 0.06 * w
        const rightX = 0.58 * w
        const centerX = 0.32 * w
        const middleY = screenY + 0.5 * screenHeight
        const gapFrom = leftX + screenWidth + 5
        const gapTo = rightX - 5

        switch (modeValue) {
        case StreamingPreferences.SCM_FOLLOW_HOST:
            drawDisplay(ctx, leftX, screenY, screenWidth, screenHeight, idleFill, idleStroke)
            drawDisplay(ctx, rightX, screenY, screenWidth, screenHeight, idleFill, idleStroke)
            drawConnection(ctx, gapFrom, gapTo, middleY, idleStroke)
            drawGear(ctx, leftX + 0.5 * screenWidth, middleY, idleStroke)
            break
        case StreamingPreferences.SCM_NO_OPERATION:
            drawDisplay(ctx, leftX, screenY, screenWidth, screenHeight, "transparent", mutedStroke)
            drawDisplay(ctx, rightX, screenY, screenWidth, screenHeight, "transparent", mutedStroke)
            drawPause(ctx, 0.5 * w, middleY, idleStroke)
            break
        case StreamingPreferences.SCM_ENSURE_ACTIVE:
            drawDisplay(ctx, leftX, screenY, screenWidth, screenHeight, idleFill, idleStroke)
            drawArrow(ctx, gapFrom, gapTo, middleY, Theme.accent)
            drawDisplay(ctx, rightX, screenY, screenWidth, screenHeight, activeFill, activeStroke)
            break
        case StreamingPreferences.SCM_ENSURE_PRIMARY:
            drawDisplay(ctx, leftX, screenY, screenWidth, screenHeight, idleFill, idleStroke)
            drawDisplay(ctx, rightX, screenY, screenWidth, screenHeight, activeFill, activeStroke)
            drawPrimaryBadge(ctx, rightX + 0.5 * screenWidth, screenY - 2, activeStroke)
            break
        case StreamingPreferences.SCM_ENSURE_SECONDARY:
            drawDisplay(ctx, leftX, screenY, screenWidth, screenHeight, Qt.rgba(0.93, 0.94, 0.92, 0.20), Theme.text)
            drawPrimaryBadge(ctx, leftX + 0.5 * screenWidth, screenY - 2, Theme.text)
            drawConnection(ctx, gapFrom, gapTo, middleY, Theme.accent)
            drawDisplay(ctx, rightX, screenY, screenWidth, screenHeight, Qt.rgba(0.22, 0.77, 0.73, 0.22), activeStroke)
            break
        case StreamingPreferences.SCM_ENSURE_ONLY_DISPLAY: {
            const sideWidth = 0.22 * w
            const sideHeight = 0.34 * h
            const sideY = 0.29 * h
            drawDisplay(ctx, 0.02 * w, sideY, sideWidth, sideHeight, "transparent", mutedStroke)
            drawDisplay(ctx, 0.76 * w, sideY, sideWidth, sideHeight, "transparent", mutedStroke)
            drawDisabledSlash(ctx, 0.02 * w, sideY, sideWidth, sideHeight, Theme.accentDim)
            drawDisabledSlash(ctx, 0.76 * w, sideY, sideWidth, sideHeight, Theme.accentDim)
            drawDisplay(ctx, centerX, 0.17 * h, screenWidth, screenHeight, activeFill, activeStroke)
            break
        }
        default:
            drawDisplay(ctx, leftX, screenY, screenWidth, screenHeight, idleFill, idleStroke)
            drawDisplay(ctx, rightX, screenY, screenWidth, screenHeight, activeFill, activeStroke)
            break
        }
    }
}
