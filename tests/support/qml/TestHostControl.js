.pragma library

// The local test host's control requests (/_testhost/...), for a TestCase
// `test`: posts `body` as JSON to `path` ("state" when not given) and waits
// for the answer, which must be 200.
function post(test, port, body, path) {
    const request = new XMLHttpRequest()
    let done = false
    request.onreadystatechange = function () {
        if (request.readyState === XMLHttpRequest.DONE)
            done = true
    }
    request.open("POST", "http://127.0.0.1:" + port + "/_testhost/" + (path || "state"))
    request.send(JSON.stringify(body))
    test.tryVerify(function () { return done }, 5000, "control request answered")
    test.compare(request.status, 200, request.responseText)
}
