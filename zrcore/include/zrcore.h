/* Corvantis streaming core: the one public interface of the plain-C engine. */
#ifndef ZRCORE_H
#define ZRCORE_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif /* ZRCORE_H */
