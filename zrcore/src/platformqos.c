/*
 * Keeps one QoS service table and the flow state shared with the socket layer. qosServiceLoad
 * picks the test override if one is set, else the Linux table, and keeps it only when its load
 * succeeds. qosCreateHandle and then qosAddSocketToFlow work only through that kept table, and
 * qosServiceUnload clears the flow, closes the handle and drops the table. With the Linux table
 * loading fails, so qosServiceAvailable stays false and every later step returns -1.
 */
#include "platformqos.h"

#include "zrtesthooks.h"

#include <stddef.h>
#include <string.h>

/* Every Linux entry reports failure, so loading this table leaves no service kept. */
static bool linuxQosLoad(void)
{
    return false;
}

static void linuxQosUnload(void) {}

static int linuxQosCreateHandle(uintptr_t* handle)
{
    return -1;
}

static void linuxQosCloseHandle(uintptr_t handle) {}

static int linuxQosAddSocketToFlow(uintptr_t handle, int socket, const struct sockaddr* destination,
                                   int trafficType, uint32_t* flowId)
{
    return -1;
}

static const QOS_SERVICE linuxQosService = {
    .load = linuxQosLoad,
    .unload = linuxQosUnload,
    .createHandle = linuxQosCreateHandle,
    .closeHandle = linuxQosCloseHandle,
    .addSocketToFlow = linuxQosAddSocketToFlow,
};

/* Set by the test hook; it takes effect only at the next qosServiceLoad. */
static const QOS_SERVICE* overrideService;
static const QOS_SERVICE* loadedService;

QOS_FLOW_STATE qosFlowState;

void zrTestSetQosService(const QOS_SERVICE* service)
{
    overrideService = service;
}

void qosServiceLoad(void)
{
    const QOS_SERVICE* service = overrideService != NULL ? overrideService : &linuxQosService;
    loadedService = service->load() ? service : NULL;
}

bool qosServiceAvailable(void)
{
    return loadedService != NULL;
}

int qosCreateHandle(void)
{
    if (loadedService == NULL) {
        qosFlowState.handleValid = false;
        return -1;
    }
    if (loadedService->createHandle(&qosFlowState.handle) != 0) {
        qosFlowState.handleValid = false;
        return -1;
    }
    qosFlowState.handleValid = true;
    return 0;
}

/* Clears the handle fields even when nothing was open, so a later call or the unload finds no
   handle. */
void qosCloseHandle(void)
{
    if (loadedService != NULL && qosFlowState.handleValid) {
        loadedService->closeHandle(qosFlowState.handle);
    }
    qosFlowState.handleValid = false;
    qosFlowState.handle = 0;
}

int qosAddSocketToFlow(int socket, const struct sockaddr* destination, int trafficType)
{
    if (loadedService == NULL || !qosFlowState.handleValid) {
        return -1;
    }
    uint32_t flowId = 0;
    if (loadedService->addSocketToFlow(qosFlowState.handle, socket, destination, trafficType, &flowId) != 0) {
        return -1;
    }
    qosFlowState.flowAdded = true;
    qosFlowState.flowId = flowId;
    return 0;
}

void qosServiceUnload(void)
{
    qosFlowState.flowAdded = false;
    qosFlowState.flowId = 0;
    qosCloseHandle();
    if (loadedService != NULL) {
        loadedService->unload();
        loadedService = NULL;
    }
}
